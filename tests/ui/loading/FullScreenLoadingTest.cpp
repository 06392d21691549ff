#include "core/session/SessionPorts.h"
#include "engine/objects/SceneObject.h"
#include "tests/core/session/SessionTest.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin::Testing {
namespace {

struct FullScreenLoading : EngineTest {
    FullScreenLoading() {
        SessionPorts::Popups = around;
        manager = Instantiate<LoadingManager>("LoadingScene {}");
        overlay = SceneObject::Of(manager)->FindDescendant("FullScreenLoading");
        StepFrames();
    }

    // The popups port is static, so it is emptied here to keep this fixture's object from reaching
    // later tests.
    ~FullScreenLoading() override { SessionPorts::Popups = {}; }

    bool Covered() const {
        return overlay->IsActive() && LoadingManager::IsFullScreenLoadingScreenDisplayed();
    }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    Ref<LoadingManager> manager;
    Ref<SceneObject> overlay;
};

TEST_F(FullScreenLoading, StaysWhileAnyRequestDoes) {
    LoadingGuard first = LoadingManager::ShowFullScreenLoadingScreen();
    LoadingGuard second = LoadingManager::ShowFullScreenLoadingScreen();
    // A guard releases its request once. If the second call counted too, it would use up the other
    // guard's request and uncover the screen.
    first.Hide();
    first.Hide();
    StepFrames();
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(NavigationManager::NavigationLocked());

    second.Hide();
    StepFrames();
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_FALSE(NavigationManager::NavigationLocked());
}

TEST_F(FullScreenLoading, GivesWayToTheServerErrorAfterSeventyTwoSecondsAndVoidsWhatIsLeft) {
    LoadingGuard first = LoadingManager::ShowFullScreenLoadingScreen();
    LoadingGuard second = LoadingManager::ShowFullScreenLoadingScreen();
    first.Hide();
    StepTime(71s, 0.5s);
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(around->popups.isEmpty());

    // Together with the 71 seconds before, this makes 72.5, just past the limit.
    StepTime(1.5s, 0.5s);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(NavigationManager::NavigationLocked());
    EXPECT_EQ(around->popups, QStringList{"server error"});

    // The voided guard ends nothing that came after it.
    LoadingGuard later = LoadingManager::ShowFullScreenLoadingScreen();
    second.Hide();
    StepFrames();
    EXPECT_TRUE(Covered());
}

} // namespace
} // namespace Vexlin::Testing
