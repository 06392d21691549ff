/*
 * Checks that the celebration view works when its template sets only the three buttons. The test
 * listens to the skip and exit events, goes through showing and loading, then clicks the buttons
 * and counts the calls.
 */
#include "engine/controls/Button.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationView.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Redemption;
using CelebrationViewTest = EngineTest;

TEST_F(CelebrationViewTest, WithoutAnimatorOrLoadingScreenTheViewStillSkipsAndExits) {
    // Only the buttons that the test looks up with Find carry an object name.
    const Ref<SceneObject> root = Instantiate(R"(
        SceneObject {
            RedemptionCelebrationView { skipButton: skip; continueButton: tap; exitButton: exit }
            Button { id: skip; objectName: "Skip" }
            Button { id: tap }
            Button { id: exit; objectName: "Exit" }
        })");
    const Ref<RedemptionCelebrationView> view = root->GetComponent<RedemptionCelebrationView>();
    int skips = 0;
    int exits = 0;
    // The handlers hold references to the local counters, so they must not run after this test
    // returns.
    view->OnSkip.Add(view.Get(), [&] { ++skips; });
    view->OnExit.Add(view.Get(), [&] { ++exits; });

    view->SetVisible(true);
    view->ShowLoading(true);
    view->ShowLoading(false);
    view->EnableSkip(false);
    EXPECT_FALSE(root->Find("Skip")->IsActive());
    // Disabling skip deactivated its object, so it is switched on again before the click.
    view->EnableSkip(true);
    qobject_cast<Button*>(root->Find("Skip")->Item())->Click();
    qobject_cast<Button*>(root->Find("Exit")->Item())->Click();
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace Vexlin::Testing
