/*
 * Exercises Event through listeners that write down what they hear: removal by owner and method,
 * changes to the list in the middle of a dispatch, the death of owners and of the event itself,
 * and exceptions from listeners. A last test checks that slots joined through Connect keep an
 * exception away from the Qt signal that called them.
 */
#include "engine/events/Event.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class Listener : public LifetimeOwner {
public:
    void Hear(int value) { heard.append(value); }
    void HearNegated(int value) { heard.append(-value); }
    void HearNothing() { heard.append(0); }

    QList<int> heard;
};

TEST(Event, RemovesByOwnerAndMethod) {
    Event<int> event;
    Listener first;
    Listener second;
    event.Add(&first, &Listener::Hear);
    event.Add(&first, &Listener::HearNegated);
    event.Add(&first, &Listener::HearNothing);
    event.Add(&second, &Listener::Hear);

    event.Raise(1);
    event.Remove(&first, &Listener::Hear);
    // This pair was never added, so nothing goes, and second still hears 2 and 3.
    event.Remove(&second, &Listener::HearNegated);
    event.Raise(2);
    event.RemoveAll(&first);
    event.Raise(3);

    EXPECT_EQ(first.heard, (QList{1, -1, 0, -2, 0}));
    EXPECT_EQ(second.heard, (QList{1, 2, 3}));
}

TEST(Event, DispatchCallsThoseWhoListenedWhenItBegan) {
    Event<int> event;
    Listener removed;
    Listener added;
    // Runs ahead of removed, which still hears 1 in this dispatch although it is taken off before
    // its turn; added hears nothing until the next one.
    const Subscription changer = event.Add(Lifetime::Forever(), [&] {
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
    });
    event.Add(&removed, &Listener::Hear);

    event.Raise(1);
    event.Remove(changer);
    event.Raise(2);

    EXPECT_EQ(removed.heard, QList{1});
    EXPECT_EQ(added.heard, QList{2});
}

TEST(Event, SurvivesTheDeathOfOwnersAndOfItselfInADispatch) {
    auto event = std::make_unique<Event<int>>();
    auto plain = std::make_unique<Listener>();
    auto object = std::make_unique<QObject>();
    Listener survivor;
    // Two listeners are left once the owners die: this one and survivor. The captures are
    // references, so the resets empty the test's own pointers.
    event->Add(Lifetime::Forever(), [&] {
        plain.reset();
        object.reset();
        EXPECT_EQ(event->ListenerCount(), 2);
        event.reset();
    });
    event->Add(plain.get(), &Listener::Hear);
    event->Add(object.get(), [] { FAIL(); });
    event->Add(&survivor, &Listener::Hear);

    event->Raise(7);

    EXPECT_EQ(survivor.heard, QList{7});
}

TEST(Event, AFailureReachesTheRaiserUnlessGuarded) {
    LogWatch log;
    Event<int> event;
    Listener later;
    event.Add(Lifetime::Forever(), [] { throw std::runtime_error("broken listener"); });
    event.Add(&later, &Listener::Hear);

    // The exception leaves Raise before later has its turn, so later hears only 2.
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    log.ExpectProblem("broken listener");
    event.RaiseGuarded(2);

    EXPECT_EQ(later.heard, QList{2});
}

TEST(Guard, NoExceptionCrossesASignal) {
    LogWatch log;
    QObject object;
    Connect(&object, &QObject::objectNameChanged, &object, [] { throw std::runtime_error("broken slot"); });
    Connect(&object, &QObject::objectNameChanged, &object, &QObject::parent);
    QString heard;
    Connect(&object, &QObject::objectNameChanged, &object, [&](const QString& name) { heard = name; });

    log.ExpectProblem("std::runtime_error: broken slot");
    object.setObjectName("renamed");

    EXPECT_EQ(heard, "renamed");
}

} // namespace
} // namespace Vexlin::Testing
