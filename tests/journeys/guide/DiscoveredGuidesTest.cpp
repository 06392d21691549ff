/*
 * Each case launches a signed-in collector with onboarding on, opens a screen, and checks through
 * the localized terms on it whether a guide appears. Where the same screen is opened twice in a
 * run, the second visit has to stay free of the guide. The reports sent to the endpoint in
 * Reported tell whether a guide was recorded as seen. No state passes between the cases, so each
 * begins with its own launch.
 */
#include "cards/inspect/InspectModeManager.h"
#include "features/guide/data/GuideService.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

constexpr auto Reported = Guide::GuideService::GUIDE_STEP_COMPLETED;

/// Guides that a screen starts, for a collector who has not seen them yet.
using DiscoveredGuides = Journey;

TEST_F(DiscoveredGuides, TheCollectionShowsWhatIsNewOnceInARun) {
    LaunchSignedIn("DemoCollector", {.onboarding = true});
    Tap(Term("NavBar/COLLECTION"));
    WaitFor(Term("FTUE/GUIDE_COLLECTION_TITLE"));
    StepTime(1s);
    Screenshot("guide/collection-improvements");
    EXPECT_FALSE(Sees(Term("FTUE/SKIP_GUIDE"))) << "only the first-time guide can be skipped";
    PressBack();
    EXPECT_TRUE(Sees(Term("FTUE/GUIDE_COLLECTION_TITLE"))) << "Back does nothing while a guide runs";
    Tap(Term("FTUE/GUIDE_COLLECTION_CLOSE"));
    WaitUntilGone(Term("FTUE/GUIDE_COLLECTION_TITLE"));
    StepTime(1s);
    // This is an assertion because the lines below read the first report; with none sent, the test
    // has to stop here.
    ASSERT_EQ(Requests(Reported).size(), 1u);
    const auto report = Requests(Reported).at(0).Json();
    EXPECT_EQ(report.at("step_name"), "collection_guide.seen");
    EXPECT_EQ(report.at("completed"), true);

    // The collection has to be left before it can be opened again, since the guide is tied to
    // entering the screen.
    Tap(Term("NavBar/HOME"));
    WaitForTheNewScreen();
    Tap(Term("NavBar/COLLECTION"));
    WaitForTheNewScreen();
    // An absence cannot be waited for, so two seconds pass in which a guide would have time to
    // appear.
    StepTime(2s);
    EXPECT_FALSE(Sees(Term("FTUE/GUIDE_COLLECTION_TITLE")));
}

TEST_F(DiscoveredGuides, AnotherEditionHasNoCollectionGuide) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra", .onboarding = true});
    Tap(Term("NavBar/COLLECTION"));
    WaitForTheNewScreen();
    StepTime(2s);
    EXPECT_FALSE(Sees(Term("FTUE/GUIDE_COLLECTION_TITLE")));
}

TEST_F(DiscoveredGuides, TheFirstTradeScreenExplainsTradingOnce) {
    LaunchSignedIn("DemoCollector", {.onboarding = true});
    // The trade screen is opened by its URL in the main layout, both here and on the second visit,
    // so the two entries are alike.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, FeatureScreens::Trade());
    WaitFor(Term("FTUE/GUIDE_TRADE_TITLE"));
    StepTime(1s);
    Screenshot("guide/trade");
    Tap(Term("FTUE/GUIDE_TRADE_CLOSE"));
    WaitUntilGone(Term("FTUE/GUIDE_TRADE_TITLE"));
    StepTime(1s);
    ASSERT_EQ(Requests(Reported).size(), 1u);
    EXPECT_EQ(Requests(Reported).at(0).Json().at("step_name"), "trade_guide.seen");

    Tap(Term("NavBar/HOME"));
    WaitForTheNewScreen();
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, FeatureScreens::Trade());
    WaitForTheNewScreen();
    StepTime(2s);
    EXPECT_FALSE(Sees(Term("FTUE/GUIDE_TRADE_TITLE")));
}

TEST_F(DiscoveredGuides, InspectModeShowsItsGesturesThenItsModeButtonAndHoldsTheTouchesMeanwhile) {
    LaunchSignedIn("DemoCollector", {.onboarding = true});
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    // Arriving by deep link brings up the collection's own guide as well, and it has to be closed
    // before a cell of the grid can be pressed.
    Tap(Term("FTUE/GUIDE_COLLECTION_CLOSE"));
    WaitFor(Locator("Cell0").In("CollectionGrid"));
    StepTime(3s);
    LongPress(Locator("Cell0").In("CollectionGrid"));

    // The opening ends and the guide begins, with the mode button showing to be pointed at.
    WaitFor(Term("FTUE/GUIDE_INSPECT_TURN_TITLE"));
    StepTime(1s);
    Screenshot("guide/inspect-turn");
    // The manager is kept for the rest of the test, because the later checks compare what the
    // screen shows with the state it holds.
    const Ref<InspectMode::InspectModeManager> inspect = InspectMode::InspectModeManager::Instance();
    EXPECT_TRUE(Sees("InspectMode"));
    Tap(Term("FTUE/GUIDE_INSPECT_TURN_CLOSE"));

    WaitFor(Term("FTUE/GUIDE_INSPECT_MODE_TITLE"));
    StepTime(1s);
    Screenshot("guide/inspect-mode-button");
    EXPECT_FALSE(inspect->InputController()->Active) << "the guide has the touches";
    Tap(Term("FTUE/GUIDE_INSPECT_MODE_CLOSE"));
    WaitUntilGone(Term("FTUE/GUIDE_INSPECT_MODE_TITLE"));
    StepTime(1s);
    // The touches come back only if the card is in the inspect mode once the guide has ended; in
    // another mode the controller has to stay inactive, so a plain check for true would be wrong.
    EXPECT_EQ(inspect->InputController()->Active, inspect->CurrentMode() == InspectMode::Mode::Inspect);
    // The comparison works both ways: a button that shows where the mode cannot change fails just
    // as a missing one does where it can.
    EXPECT_EQ(Sees("InspectMode"), inspect->CanChangeMode())
        << "the button stays only where it does something";
}

} // namespace
} // namespace Vexlin::Testing
