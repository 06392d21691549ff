#include "features/fusion/business/FusionManager.h"
#include "tests/support/app/Journey.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Testing {
namespace {

using namespace Fusion;

// What a refused start tells the user, with the popups' scene up.
class FusionStartErrorsTest : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        LaunchBare({.onboarding = true});
        ShowScene("Popup");
        SignInAs("DemoCollector");
        manager = FusionManager::Create();
        AllowProblem("Fusion Start returned null or error!");
        AllowErrorLines();
    }

    SingletonRef<FusionManager> manager;
};

TEST_F(FusionStartErrorsTest, AKnownRefusalIsExplainedAndAnyOtherShowsTheServerError) {
    sandbox.FailNext(FusionService::START_ENDPOINT, 400, FusionService::FUSION_GLOBAL_LIMIT);
    EXPECT_FALSE(Await(manager->StartCraftAsync("fusion-silver-forge", {StringMap<int>()})).Success);
    WaitFor(Locator::Term("Crafting/GLOBAL_LIMIT_ERROR"));
    EXPECT_TRUE(Sees(Locator::Term("Common/Error")));
    PopupManager::Instance()->ClearAllPopups();
    StepFrames();

    // A recipe that waits for its parent is refused with the general crafting code.
    EXPECT_FALSE(Await(manager->StartCraftAsync("fusion-prism-ascent", {StringMap<int>()})).Success);
    StepFrames(3);
    EXPECT_TRUE(PopupManager::Instance()->PopupsAreNowShown());
    EXPECT_FALSE(Sees(Locator::Term("Crafting/GLOBAL_LIMIT_ERROR")));
}

} // namespace
} // namespace Vexlin::Testing
