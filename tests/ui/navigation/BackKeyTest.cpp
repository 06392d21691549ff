/*
 * Checks the order in which back-key handlers are asked, the taps on the status bar and the
 * distance at which a drag begins. Layers write their names into a list shared with the fixture,
 * so one key press yields the exact sequence of handlers asked. Handlers and subscribers are tied
 * to owners, which lets them end with the owner or be removed by hand.
 */
#include "ui/navigation/BackButtonManager.h"

#include "engine/input/PointerSystem.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/navigation/device/SceneConfig.h"
#include "ui/navigation/device/StatusBarClickManager.h"

#include <QKeyEvent>

namespace Vexlin {
namespace {

/// Something on top of the screen that may take the back key.
struct Layer : LifetimeOwner {
    // The list is held by reference and must outlive the layer; here it belongs to the fixture,
    // while the layers are locals of the tests.
    Layer(QString name, bool takes, QStringList& asked) : name(std::move(name)), takes(takes), asked(asked) {}

    bool OnBack() {
        asked.append(name);
        return takes;
    }

    QString name;
    bool takes;
    QStringList& asked;
};

struct BackKey : Testing::EngineTest {
    BackKey() { SceneObject::Create("Back")->AddComponent<BackButtonManager>(); }

    // Clears the list first, so each result covers one press alone. It is returned as a copy,
    // which the next press leaves untouched.
    QStringList Press() {
        asked.clear();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        PointerSystem::Instance().HandleKey(key);
        StepFrames(2);
        return asked;
    }

    QStringList asked;
};

TEST_F(BackKey, GoesToTheNewestHandlerFirstUntilOneTakesIt) {
    Layer a("A", true, asked);
    Layer b("B", true, asked);
    Layer c("C", false, asked);
    BackButtonManager::AddHandler(&a, &Layer::OnBack);
    BackButtonManager::AddHandler(&b, &Layer::OnBack);
    BackButtonManager::AddHandler(&c, &Layer::OnBack);
    // C is newest and is asked first but declines, B takes the key, and A is never reached.
    EXPECT_EQ(Press(), (QStringList{"C", "B"}));

    // Adding again moves a handler to the top; appending puts one below all others.
    BackButtonManager::AddHandler(&a, &Layer::OnBack);
    Layer home("Home", true, asked);
    BackButtonManager::AppendHandler(&home, &Layer::OnBack);
    EXPECT_EQ(Press(), QStringList{"A"});

    BackButtonManager::RemoveHandler(&a, &Layer::OnBack);
    BackButtonManager::RemoveHandler(&b, &Layer::OnBack);
    // The order before the removals was A, C, B, Home. Without A and B the key goes to C, which
    // declines, and then to Home.
    EXPECT_EQ(Press(), (QStringList{"C", "Home"}));

    // The expected problem is announced before the call that raises it, as the second removal of
    // the same handler is reported.
    ExpectProblem("Failed to remove back button handler because it was never added as a listener!");
    BackButtonManager::RemoveHandler(&a, &Layer::OnBack);
}

TEST_F(BackKey, IsIgnoredWhileSwitchedOffAndAnnouncesEachChangeOnce) {
    Layer a("A", true, asked);
    BackButtonManager::AddHandler(&a, &Layer::OnBack);
    QList<bool> announced;
    BackButtonManager::BackEnabled.Add(&a, [&](bool enabled) { announced.append(enabled); });

    BackButtonManager::SetEnabled(false);
    BackButtonManager::SetEnabled(false);
    EXPECT_TRUE(Press().isEmpty());
    BackButtonManager::SetEnabled(true);
    EXPECT_EQ(Press(), QStringList{"A"});
    // Two calls with false and one with true give two announcements, since the repeated false
    // changes nothing.
    EXPECT_EQ(announced, (QList<bool>{false, true}));
}

TEST_F(BackKey, HandlersEndWithTheirOwners) {
    Layer a("A", true, asked);
    {
        Layer gone("Gone", true, asked);
        BackButtonManager::AddHandler(&gone, &Layer::OnBack);
    }
    BackButtonManager::AddHandler(&a, &Layer::OnBack);
    EXPECT_EQ(Press(), QStringList{"A"});
}

TEST_F(BackKey, StatusBarTapsWaitUntilEverySubscriberIsDone) {
    struct List : LifetimeOwner {
        void ScrollToTop(StatusBarClickManager::Done done) {
            ++taps;
            finish = std::move(done);
        }
        int taps = 0;
        StatusBarClickManager::Done finish;
    };
    List first;
    List second;
    StatusBarClickManager::Subscribe(&first, &List::ScrollToTop);
    StatusBarClickManager::Subscribe(&second, &List::ScrollToTop);
    // The first tap reaches both lists. The second is dropped because only one list has finished,
    // so its counterpart stays at one tap; once both are done, the third gets through.
    StatusBarClickManager::OnTopBarClicked();
    first.finish();
    StatusBarClickManager::OnTopBarClicked();
    EXPECT_EQ(second.taps, 1);
    second.finish();
    StatusBarClickManager::OnTopBarClicked();
    EXPECT_EQ(second.taps, 2);

    StatusBarClickManager::Unsubscribe(&second, &List::ScrollToTop);
    StatusBarClickManager::OnTopBarClicked();
    // Neither list has finished the third tap, yet once one of them leaves, the next tap reaches
    // the other: taps one, three and four make its three.
    EXPECT_EQ(first.taps, 3);
    StatusBarClickManager::Unsubscribe(&first, &List::ScrollToTop);
}

TEST_F(BackKey, DragsBeginAtTheSameDistanceOnEveryScreen) {
    EXPECT_EQ(SceneConfig::DragThresholdFor(0.15F, 400), 60);
    // 0.15 of 441 is 66.15, which comes out as the whole number 66.
    EXPECT_EQ(SceneConfig::DragThresholdFor(0.15F, 441), 66);
}

} // namespace
} // namespace Vexlin
