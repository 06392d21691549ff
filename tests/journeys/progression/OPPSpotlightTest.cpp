/*
 * Journey tests for the season module shown for another collector, placed alone in a bare launch
 * instead of on a page. The fixture builds the module, and the test feeds it a season, then none,
 * and checks that it displays but never acts.
 */
#include "engine/controls/Button.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/ProgressionSpotlightView.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using namespace Progression;

/// Another collector's season, as the profile pages will place it.
struct OPPSpotlight : Testing::Journey, LifetimeOwner {
    // The order matters: the template is shown after the sign-in, and the view can only be found
    // once it is shown.
    void SetUp() override {
        Journey::SetUp();
        LaunchBare();
        SignInAs("DemoCollector");
        Show("ProgressionOPPSpotlightTemplate { anchors.centerIn: parent; width: 1000 }");
        view = Find<ProgressionSpotlightView>("ProgressionOPPSpotlight");
    }

    // Created with the fixture, before SetUp runs.
    SingletonRef<ProgressionManager> manager = ProgressionManager::Create();
    Ref<ProgressionSpotlightView> view;
};

TEST_F(OPPSpotlight, ShowsTheLevelOutOfTheTopAndLeadsNowhere) {
    const auto seasons = Await(manager->GetProgressionHubData());
    ASSERT_TRUE(seasons);
    const auto running =
        std::ranges::find_if(*seasons, [](const auto& season) { return season->IsCurrent(); });
    ASSERT_NE(running, seasons->end());
    int called = 0;
    // Whatever a host hands over, the other collector's module buys nothing and opens nothing.
    Await(view->SetProgressionSummaryData(*running, {this, [&] { ++called; }}, {this, [&] { ++called; }}));
    StepTime(0.5s);
    EXPECT_EQ(TextOf("OPPLevel"), "3");
    EXPECT_EQ(TextOf("OPPMaxLevel"), "10");
    EXPECT_EQ(TextOf("OPPPoints"), "80 / 150 XP");
    const auto open = Find<Button>("OPPOpenSeason");
    EXPECT_FALSE(open->IsInteractable());
    // Clicked although not interactable, to show that the click itself is ignored.
    open->Click();
    EXPECT_EQ(called, 0);
    Screenshot("progression/opp-spotlight");

    // A null season must replace the earlier figures with the no-data content.
    Await(view->SetProgressionSummaryData(nullptr, {}, {}));
    StepTime(0.2s);
    EXPECT_TRUE(Sees("OPPSpotlightNoData"));
}

} // namespace
} // namespace Vexlin
