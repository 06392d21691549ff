/*
 * Checks the recently collected panel through its static Collectibles() list, the cards on screen
 * and the number of fetches. The tests dispatch RedemptionAcquiredEvent by hand in place of a real
 * redemption, then compare Fetches() with a count taken just before. One test follows a successful
 * refetch, the other a failed one, and both end by tapping the third card and checking by id that
 * this card was the one opened.
 */
#include "features/home/presentation/modules/RecentlyCollectedPanel.h"
#include "cards/collectibles/CollectibleEvents.h"
#include "cards/collectibles/CollectibleService.h"
#include "core/events/GlobalEventDispatcher.h"
#include "tests/support/app/CardDetail.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using Home::RecentlyCollectedPanel;
using Testing::Locator;

// The edition whose home has modules shows the newest cards in the older panel.
struct RecentlyCollectedPanelJourney : Testing::Journey {
    size_t Fetches() { return Requests(Collectibles::CollectibleService::RecentlyAcquiredEndpoint).size(); }
};

TEST_F(RecentlyCollectedPanelJourney, ShowsTheNewestCardsOpensTheThirdAndFetchesAgainOnlyForCards) {
    LaunchSignedIn("DemoCollector", {.edition = "Vesk"});
    ScrollTo(Locator("RecentlyCollectedPanelCard").Nth(0), "HomeList");
    StepTime(1s);
    Screenshot("home/recently-collected-panel");
    EXPECT_FALSE(Sees("RecentlyCollectedSpotlight"));
    // An assertion that stops the test, because front() and index 2 are read from this list
    // further down.
    ASSERT_EQ(RecentlyCollectedPanel::Collectibles().size(), 5) << "five unless the settings say otherwise";

    // Coins alone change nothing; cards fetch again.
    const size_t before = Fetches();
    // Collectibles stays empty in this event, which is what sets it apart from the second one.
    Collectibles::RedemptionAcquiredEvent coins;
    coins.Coins = 100;
    GlobalEventDispatcher::Dispatcher().Dispatch(coins);
    // A fetch that should not happen needs time to show itself; comparing at once would prove
    // nothing.
    StepTime(1s);
    EXPECT_EQ(Fetches(), before);
    Collectibles::RedemptionAcquiredEvent cards;
    cards.Collectibles = {RecentlyCollectedPanel::Collectibles().front()};
    GlobalEventDispatcher::Dispatcher().Dispatch(cards);
    WaitUntilTrue("the panel fetches again", [&] { return Fetches() == before + 1; });
    StepTime(1s);

    // Read after the refetch has had a second to land, since a new answer may change which card is
    // third.
    const QString third = RecentlyCollectedPanel::Collectibles()[2]->Id();
    ScrollTo(Locator("RecentlyCollectedPanelCard").Nth(2), "HomeList");
    Tap(Locator("RecentlyCollectedPanelCard").Nth(2));
    WaitUntilTrue("the card's detail",
                  [&] { return Analytics().Count("homescreen.recently_collected.clicked_card") == 1; });
    EXPECT_NE(Analytics().Metadata("homescreen.recently_collected.clicked_card").indexOf(third), -1)
        << Analytics().Metadata("homescreen.recently_collected.clicked_card").toStdString();
    StepTime(2s);
    Screenshot("home/recently-collected-panel-card");
}

TEST_F(RecentlyCollectedPanelJourney, AFailedFetchKeepsTheCardsShownAndEachStillOpensItself) {
    LaunchSignedIn("DemoCollector", {.edition = "Vesk"});
    ScrollTo(Locator("RecentlyCollectedPanelCard").Nth(2), "HomeList");
    StepTime(1s);
    ASSERT_EQ(RecentlyCollectedPanel::Collectibles().size(), 5);
    // Read before the failing fetch, so the final check also shows that the third place still
    // holds the same card.
    const QString third = RecentlyCollectedPanel::Collectibles()[2]->Id();

    const size_t before = Fetches();
    sandbox.FailNext(Collectibles::CollectibleService::RecentlyAcquiredEndpoint);
    ExpectProblem("The sandbox was told to fail");
    Collectibles::RedemptionAcquiredEvent cards;
    cards.Collectibles = {RecentlyCollectedPanel::Collectibles().front()};
    GlobalEventDispatcher::Dispatcher().Dispatch(cards);
    WaitUntilTrue("the panel fetches again", [&] { return Fetches() == before + 1; });
    StepTime(1s);
    // The failure may or may not raise a dialog; if it does, it has to go before the cards beneath
    // can be tapped.
    if (Sees(Term("Common/Ok"))) {
        Tap(Term("Common/Ok"));
    }
    EXPECT_EQ(CountSeen(Locator("RecentlyCollectedPanelCard")), 5);

    Tap(Locator("RecentlyCollectedPanelCard").Nth(2));
    WaitFor("Mode");
    StepTime(2s);
    const auto detail = ShownCardDetail(*this);
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->DetailModel().ActiveCardModel);
    // Compares the opened model's id, as a detail screen showing some other card would satisfy the
    // waits above.
    EXPECT_EQ(detail->DetailModel().ActiveCardModel->Id(), third);
    StepTime(1s);
    Screenshot("home/recently-collected-panel-after-failure");
}

} // namespace
} // namespace Vexlin
