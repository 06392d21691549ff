/*
 * Covers the event dispatcher, vetoes, queued actions and the joining of several tasks. Most tests
 * have their listeners append to one shared log, so that a single string shows who was called, how
 * often and in which order. Listeners and actions are tied to an owner, and several tests destroy
 * an owner to see that its callbacks stop. The task tests end their steps by hand and watch how
 * the result of WhenAll follows.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "core/events/MonoEventSender.h"
#include "core/events/TaskUtility.h"
#include "core/events/VetoEvent.h"
#include "engine/tasks/Tasks.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

struct Purchased : ModelEvent<QString> {};
// Derives from Purchased so that a test can tell delivery by exact class from delivery by base
// class.
struct Gifted : Purchased {};

struct Listener : LifetimeOwner {
    explicit Listener(QString& sharedLog) : log(sharedLog) {}

    void OnPurchased(const Purchased& event) { log += event.model; }
    void Refresh() { log += "refresh"; }

    // Refers to the fixture's log, so what a listener wrote can still be read after it is
    // destroyed.
    QString& log;
};

struct Bus : Testing::EngineTest, LifetimeOwner {
    void Publish(const QString& text) { bus.Dispatch(EventFactory::Create<Purchased>(text)); }

    MonoEventSender::Action Note(const char* text) {
        return [this, text] { log += text; };
    }

    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    QString log;
    Listener listener{log};
};

TEST_F(Bus, KnowsAListenerByItsOwnerAndMethod) {
    bus.AddListener(&listener, &Listener::OnPurchased);
    // The same owner and method again is not a second listener: "a" appears once in the log.
    bus.AddListener(&listener, &Listener::OnPurchased);
    // Refresh takes no event, so the event type has to be named.
    bus.AddListener<Purchased>(&listener, &Listener::Refresh);
    Publish("a");
    EXPECT_EQ(log, "arefresh");

    bus.RemoveListener(&listener, &Listener::OnPurchased);
    EXPECT_EQ(bus.ListenerLookupCount(), 1);
    bus.RemoveListener<Purchased>(&listener, &Listener::Refresh);
    EXPECT_TRUE(bus.GetEventsTypesOf<Purchased>().isEmpty());
}

TEST_F(Bus, DeliversByExactClassUnlessToldAnother) {
    bus.AddListener(&listener, &Listener::OnPurchased);
    const Gifted gift = EventFactory::Create<Gifted>("gift");
    // The listener is registered for Purchased, and a Gifted is not delivered to it, although it
    // derives from that class.
    bus.Dispatch(gift);
    EXPECT_EQ(log, "");
    bus.Dispatch(typeid(Purchased), gift);
    EXPECT_EQ(log, "gift");
    // Naming a type that the event does not have must throw, and not hand the listener a wrong
    // object.
    EXPECT_THROW(bus.Dispatch(typeid(Purchased), IEvent()), std::bad_cast);

    bus.AddListener<Gifted>(this, Note("!"));
    // Counts the types listened to that are Purchased or derive from it, here both. IEvent, the
    // base of them all, gives none.
    EXPECT_EQ(bus.GetEventsTypesOf<Purchased>().size(), 2);
    EXPECT_EQ(bus.GetEventsTypesOf<Gifted>().size(), 1);
    EXPECT_TRUE(bus.GetEventsTypesOf<IEvent>().isEmpty());
}

TEST_F(Bus, ADispatchKeepsItsListenersButSkipsDestroyedOwners) {
    auto doomed = std::make_unique<Listener>(log);
    // Runs in the middle of the first dispatch and changes the list under it. That dispatch still
    // reaches the listener removed here, skips the destroyed one, and does not call the one just
    // added, which hears only "second".
    bus.AddListener<Purchased>(this, [&] {
        doomed.reset();
        bus.RemoveAllListeners();
        bus.AddListener<Purchased>(this, Note("+added"));
    });
    bus.AddListener(doomed.get(), &Listener::OnPurchased);
    bus.AddListener(&listener, &Listener::OnPurchased);
    Publish("first");
    Publish("second");
    EXPECT_EQ(log, "first+added");
}

TEST_F(Bus, OneVetoIsEnoughAndAllAreAsked) {
    VetoEvent<> veto;
    EXPECT_TRUE(veto.ShouldAllowEvent());
    veto.TheVetoEvent.Add(this, [](const VetoEventBaseArg& arg) { arg.Block(); });
    // Is asked although the listener before it has already blocked the event.
    veto.TheVetoEvent.Add(this, Note("asked"));
    EXPECT_FALSE(veto.ShouldAllowEvent());
    EXPECT_EQ(log, "asked");
}

TEST_F(Bus, QueuedActionsRunAfterTheUpdatesAndTheirOwnInTheNextFrame) {
    auto doomed = std::make_unique<Listener>(log);
    MonoEventSender::SendEvent(this, 1ms, Note(" delayed"));
    MonoEventSender::SendEvent(doomed.get(), Note(" never"));
    // An action queued from within an action waits for the next frame. The throw is logged and
    // does not keep " queued" from running.
    MonoEventSender::SendEvent(this, [this] {
        MonoEventSender::SendEvent(this, Note(" next"));
        throw std::runtime_error("broken");
    });
    MonoEventSender::SendEvent(this, Note(" queued"));
    // Registered before the update listener on purpose: the phase of the frame decides the order,
    // not the registration.
    FrameLoop::LateUpdating.Add(this, Note("|"));
    FrameLoop::Updating.Add(this, Note("update"));
    doomed.reset();

    ExpectProblem("broken");
    StepFrames(2);
    // The delayed action was sent first but follows the queued one. The action of the destroyed
    // owner does not run.
    EXPECT_EQ(log.toStdString(), "update| queued delayedupdate| next");
}

TEST_F(Bus, WhenAllWaitsForEveryStepEvenWhenCancelled) {
    using Step = Task<TaskOutcome>;
    const QList steps{Step::Completed({true, "a"}), Step::Completed({false, "b"}),
                      Step::Completed({false, {}})};
    // The errors of the two failed steps are joined, and the second is empty, hence the trailing
    // comma. The text "a" belongs to a step that succeeded and is left out.
    EXPECT_EQ(TaskUtility::WhenAll(steps).Result(), TaskOutcome::Failure("b, "));

    TaskCompletionSource<TaskOutcome> slow;
    const CancellationSource source;
    const Step all = TaskUtility::WhenAll({slow.GetTask()}, source.Token());
    source.Cancel();
    // Cancelling the token does not end the wait while a step is running. It only decides the
    // outcome once the step has ended, even though that step succeeded.
    EXPECT_TRUE(all.IsRunning());
    slow.TrySetResult(TaskOutcome::Success());
    EXPECT_EQ(all.Result(), TaskOutcome::Cancelled());
    EXPECT_FALSE(TaskUtility::WhenAll({Task<bool>::Completed(true)}, source.Token()).Result());
    // With no steps at all the result is true, even under a cancelled token.
    EXPECT_TRUE(TaskUtility::WhenAll(QList<Task<bool>>(), source.Token()).Result());
}

TEST_F(Bus, AStepThatThrowsOrIsCancelledEndsTheWholeOnceAllHaveEnded) {
    using Step = Task<TaskOutcome>;
    /// How an ended step or whole ended: "cancelled", "threw " and the failure, or its outcome's error.
    const auto ending = [](const Step& step) -> QString {
        if (step.IsCancelled()) {
            return "cancelled";
        }
        try {
            return step.Result().error;
        } catch (const std::runtime_error& error) {
            return QString("threw ") + error.what();
        }
    };
    struct Case {
        const char* name;
        /// How each of three steps ends, in the order they end: "ok", "failed", "cancel" or a thrown text.
        QList<std::pair<int, QString>> endings;
        QString outcome;
        bool tokenCancelled = false;
    };
    // A throw outranks the token, a cancelled step and a failed one, and a cancelled step outranks
    // a failed one. Among equals the place in the list decides, not the time: "late" at 2 ends
    // before "early" at 1, yet "early" is reported.
    const QList<Case> cases{
        {"a throw over a failed step", {{0, "failed"}, {2, "broken"}, {1, "ok"}}, "threw broken"},
        {"the first throw in the list", {{2, "late"}, {1, "early"}, {0, "ok"}}, "threw early"},
        {"a throw over a cancelled step", {{0, "cancel"}, {1, "broken"}, {2, "ok"}}, "threw broken"},
        {"a throw over the token", {{1, "broken"}, {0, "ok"}, {2, "ok"}}, "threw broken", true},
        {"a cancelled step over a failed one", {{1, "ok"}, {2, "cancel"}, {0, "failed"}}, "cancelled"},
        {"failed steps, in their order", {{2, "failed"}, {0, "failed"}, {1, "ok"}}, "0, 2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QList<TaskCompletionSource<TaskOutcome>> sources(3);
        QList<Step> steps;
        for (const TaskCompletionSource<TaskOutcome>& source : sources) {
            steps.append(source.GetTask());
        }
        const CancellationSource token;
        const Step all = TaskUtility::WhenAll(steps, token.Token());
        if (test.tokenCancelled) {
            // Cancelled before a single step has ended, so the throw has to win over a token that
            // was cancelled first.
            token.Cancel();
        }
        for (const auto& [index, how] : test.endings) {
            // Checked before each step ends, the last one included, so neither a throw nor a
            // cancellation may end the whole early.
            EXPECT_TRUE(all.IsRunning());
            if (how == "ok") {
                sources[index].TrySetResult(TaskOutcome::Success());
            } else if (how == "failed") {
                // The error is the step's own index, so that the joined text "0, 2" shows the
                // order.
                sources[index].TrySetResult(TaskOutcome::Failure(QString::number(index)));
            } else if (how == "cancel") {
                sources[index].TrySetCancelled();
            } else {
                sources[index].TrySetException(std::make_exception_ptr(std::runtime_error(qPrintable(how))));
            }
        }
        EXPECT_EQ(ending(all), test.outcome);
        // A throw that the whole passed over is read here, so that it is not reported as unseen.
        for (const Step& step : steps) {
            ending(step);
        }
    }
}

} // namespace
} // namespace Vexlin
