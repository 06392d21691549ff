#include "features/fusion/presentation/hub/FusionRewardsPopup.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/VipSpotlightView.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using namespace Progression;
using Testing::Locator;

/// The VIP ladder's widget, which the profile pages will place.
struct VipSpotlight : Testing::Journey, LifetimeOwner {
    void SetUp() override {
        Journey::SetUp();
        LaunchBare();
        SignInAs("DemoCollector");
        Show("VipSpotlightTemplate { anchors.centerIn: parent }");
        view = Find<VipSpotlightView>("VipSpotlight");
    }

    /// What the profile page's module does: fetch, show, and fetch again after a claim.
    void Render() {
        const auto ladders = Await(manager->GetProfileVipProgression());
        ASSERT_TRUE(ladders && !ladders->isEmpty());
        Await(view->SetVipSummaryData(ladders->first(), {this, [this] { ++refetches; }}));
        StepTime(0.5s);
    }

    SingletonRef<ProgressionManager> manager = ProgressionManager::Create();
    Ref<VipSpotlightView> view;
    int refetches = 0;
};

TEST_F(VipSpotlight, ShowsTheStreakAndClaimsOneTierAtATime) {
    Render();
    EXPECT_EQ(TextOf("VipStreak"), "3d");
    ASSERT_EQ(view->StreakItems().size(), 7);
    EXPECT_EQ(CountSeen("StreakPassed"), 2);
    EXPECT_EQ(CountSeen("StreakCurrent"), 1);
    EXPECT_EQ(CountSeen("StreakFuture"), 4);
    EXPECT_EQ(TextOf("VipTier"), "Platinum");
    EXPECT_EQ(TextOf("VipPoints"), "50 / 100") << "the meter counts the way to the next tier";
    EXPECT_EQ(TextOf("VipClaim"), Term("Common/Claim") + "(2)");
    EXPECT_EQ(TextOf("VipRewardTier"), "Silver");
    Screenshot("progression/vip");

    // The reward of the tier to claim opens in the floating preview, and closes again. Without the app, the
    // popups and the port that the app fills are set up here.
    ShowScene("Popup");
    VipSpotlightView::InstantiateFusionRewardsPopup = [](auto redeemable, const auto& target, bool group,
                                                         const QString& tag) {
        Fusion::FusionRewardsPopup::InstantiateFusionRewardsPopup(std::move(redeemable), target, group, tag);
    };
    Tap("VipRewardPreview");
    WaitFor("FusionRewardsOk");
    EXPECT_TRUE(Sees(Locator("Items").In("FusionRewardsPopup")));
    Screenshot("progression/vip-reward-preview");
    Tap("FusionRewardsOk");
    WaitUntilGone("FusionRewardsOk");

    Tap("VipClaim");
    WaitUntilTrue("the claim", [&] { return refetches == 1; });
    const auto sent = Requests("progressions://progression_instances/claim");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json().at("level_definition_id").as_string(), "vip-ladder-level-2");
    Render();
    EXPECT_EQ(TextOf("VipClaim"), Term("Common/Claim"));
    EXPECT_EQ(TextOf("VipRewardTier"), "Gold");
}

TEST_F(VipSpotlight, WithoutALadderItReadsSo) {
    Await(view->SetVipSummaryData(nullptr, {}));
    StepTime(0.2s);
    EXPECT_TRUE(Sees("VipNoData"));
    EXPECT_FALSE(Sees("VipStreak"));
}

} // namespace
} // namespace Vexlin
