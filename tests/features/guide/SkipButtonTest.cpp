/*
 * Walks the edition's real first-time guide and checks the skip button that lies over it: when its
 * scene is loaded, when it is hidden and what a tap on it does. Both tests begin from the claim
 * step, the first that has the button. Since the real screens are not opened, the tests raise the
 * celebration, navigation and item events that would move the steps on.
 */
#include "core/config/SceneNames.h"
#include "engine/objects/Scenes.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "tests/features/guide/GuideTest.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin::Testing {
namespace {

/// The first-time guide of the edition, walked by hand where its steps wait for screens.
class SkipButtonTest : public GuideTest {
protected:
    static bool OverlayLoaded() { return Scenes::IsLoaded(SceneNames::SkipButton()); }

    // Leaves the guide at step 1 with the button visible. It also proves that the overlay is
    // absent during step 0, so it loads with the second step and not with the guide.
    void BeginClaimStep() {
        Open();
        manager->StartFTUEGuide();
        WaitFor(Locator::Term("FTUE/GUIDE_WELCOME_TITLE"));
        EXPECT_FALSE(OverlayLoaded()) << "the welcome has no skip button";
        Tap(Locator::Term("FTUE/GUIDE_WELCOME_CLOSE"));
        WaitFor("SkipGuide");
        EXPECT_EQ(manager->CurrentStep(), 1);
    }
};

TEST_F(SkipButtonTest, ThePillComesWithTheSecondStepHidesDuringCelebrationsAndGoesWithTheLast) {
    BeginClaimStep();
    StepTime(1s);
    Screenshot("guide/skip-button");

    Bus().Dispatch(Redemption::RedemptionCelebrationStartedEvent());
    StepFrames();
    // Only visibility is checked: the button is hidden while a celebration runs and comes back
    // when it ends.
    EXPECT_FALSE(Sees("SkipGuide"));
    Bus().Dispatch(Redemption::RedemptionCelebrationCompletedEvent());
    WaitFor("SkipGuide");

    // The celebration's end completed the claim; the store's button, its product and their screens follow.
    EXPECT_EQ(manager->CurrentStep(), 2);
    StepTime(1s);
    // This navigation completes step 2, the store's button, and leads to the product step.
    NavigationManager::FinishedNavigatingEvent.Raise(nullptr);
    WaitUntilTrue("the product step", [&] { return manager->CurrentStep() == 3; });
    StepTime(1s);
    // The product step needs both: the item has to be ready before the navigation that completes
    // it.
    Bus().Dispatch(ItemReadyEvent("product-starter-bundle"));
    NavigationManager::FinishedNavigatingEvent.Raise(nullptr);
    WaitFor(Locator::Term("FTUE/GUIDE_CLOSING_TITLE"));
    EXPECT_FALSE(OverlayLoaded()) << "the last step has no skip button";
    Tap(Locator::Term("FTUE/GUIDE_CLOSING_CLOSE"));
    EXPECT_FALSE(manager->InProgress());

    StepTime(1s);
    QStringList names;
    for (const boost::json::value& report : Reports()) {
        names << QString::fromStdString(std::string(report.at("step_name").as_string()));
    }
    // Five steps give five reports here, the last with an empty name because it finishes the
    // guide.
    EXPECT_EQ(names, QStringList({"ftue_guide.welcome", "ftue_guide.claim_reward", "ftue_guide.open_store",
                                  "ftue_guide.view_product", ""}));
    EXPECT_EQ(Reports().back().at("completed"), true);
}

TEST_F(SkipButtonTest, SkippingAsksFirstAndEndsTheGuideOnYes) {
    BeginClaimStep();
    Tap("SkipGuide");
    WaitFor(Locator::Term("FTUE/SKIP_CONFIRM"));
    Screenshot("guide/skip-confirm");
    Tap(Locator::Term("Common/No"));
    StepTime(1s);
    EXPECT_TRUE(manager->InProgress());
    EXPECT_TRUE(Sees("SkipGuide"));
    // Answering No must leave no trace on the server, which also makes the request at index 0
    // below the one sent by Yes.
    EXPECT_TRUE(Requests(GuideService::GUIDE_SKIP).empty());

    Tap("SkipGuide");
    Tap(Locator::Term("Common/Yes"));
    WaitUntilTrue("the guide ends", [&] { return !manager->InProgress(); });
    EXPECT_TRUE(Requests(GuideService::GUIDE_SKIP).at(0).body.contains(R"("guide_type":"FTUE")"));
    EXPECT_TRUE(BackButtonManager::IsBackEnabled());
    // The overlay is checked a few frames after the guide has ended, as its scene need not be gone
    // at once.
    StepFrames();
    EXPECT_FALSE(OverlayLoaded());
    EXPECT_FALSE(Sees(Locator::Term("FTUE/GUIDE_CLAIM_REWARD_TITLE")));
}

} // namespace
} // namespace Vexlin::Testing
