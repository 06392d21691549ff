/*
 * Walks through card detail as a signed-in user: opening it from the grid, from a set or on a list
 * built by the test, then swiping, flipping, sharing, marking and leaving. Results are read from
 * the screen, from the requests the sandbox recorded and from the analytics. Recorded requests add
 * up over a test, so steps either read the first or last one or compare with a size noted
 * beforehand. Where an answer has to come late, the sandbox holds it until ReleaseAnswers.
 */
#include "tests/support/app/CardDetail.h"
#include "cards/collectibles/CollectibleService.h"
#include "engine/geometry/ScreenSpace.h"
#include "features/collection/presentation/CollectionListController.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/sharing/presentation/ShareToSocialBlock.h"
#include "tests/support/app/Journey.h"
#include "ui/scroll/SnapScrollView.h"

#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using Collectibles::CollectibleService;

struct CardDetail : Journey {
    // Returns with "Mode" on the window and 2 s stepped for the opening to settle. ASSERT_TRUE
    // needs a function that returns void, so the helper cannot hand back a value, and a failure
    // there ends the helper, not the test that called it.
    void OpenFirstCard(const JourneySetup& setup = {}) {
        LaunchSignedIn("DemoCollector", setup);
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
        WaitFor(Locator("CollectibleThumbnail").Nth(0));
        StepTime(3s);
        Tap(Locator("CollectibleThumbnail").Nth(0));
        WaitFor("Mode");
        StepTime(2s);
    }

    /// The ids a mark's requests named, oldest first.
    std::vector<std::string> MarkedIds(const QString& endpoint) {
        // "preferences" is an object keyed by card id, so a request that names two cards adds two
        // entries and the result can be longer than the list of requests.
        std::vector<std::string> ids;
        for (const auto& request : Requests(endpoint)) {
            const boost::json::value body = request.Json();
            for (const auto& entry : body.at("preferences").as_object()) {
                ids.emplace_back(entry.key());
            }
        }
        return ids;
    }

    /// Whether the first request to a list's endpoint switched the card on.
    bool SwitchedOn(const QString& endpoint) {
        // Needs a recorded request with at least one mark in it, so callers wait for the request
        // first. The mark's value is the state asked for: true puts the card on the list, false
        // takes it off.
        const boost::json::object marks = Requests(endpoint).front().Json().at("preferences").as_object();
        return marks.begin()->value().as_bool();
    }

    /// Puts the shown card on the trade list through the list popup, pressing its toggle twice if the first
    /// press took it off.
    void PutShownCardOnTheTradeList() {
        // Whether the card starts on the list is not known. If the first request carries true, one
        // press was enough; if it carries false, the card was listed and has just come off, so the
        // second pass puts it back and the loop ends at its bound. The request count is compared
        // with the number of presses, so this has to run before any other trade list request of
        // the test.
        for (size_t presses = 1; presses <= 2; ++presses) {
            Tap("Lists");
            WaitFor(Term("Common/ADD_TO"));
            Tap(Term("Cards/Trade List"));
            Tap("Accept");
            WaitUntilTrue("the trade list", [&] {
                return Requests(CollectibleService::SetTradeListEndpoint).size() == presses;
            });
            StepTime(1s);
            if (SwitchedOn(CollectibleService::SetTradeListEndpoint)) {
                return;
            }
        }
    }
};

TEST_F(CardDetail, OpensFromTheGridSwipesShowsInfoAndGoesBack) {
    OpenFirstCard();
    Screenshot("collection/detail");
    EXPECT_TRUE(Analytics().Metadata("card.viewed_card").contains("collection"));

    Swipe("Cards", Direction::Left);
    StepTime(2s);
    Screenshot("collection/detail-next");

    Tap("Mode");
    WaitFor("InfoPage");
    StepTime(1s);
    Screenshot("collection/detail-info");
    // While the info page is up, the button names the view it leads back to.
    EXPECT_EQ(TextOf(Locator("Mode")), Term("Common/COLLECTIBLE"));
    // The card's search term is further down the page, with the button that saves it as a pinned search.
    ScrollTo(Term("Cards/SEARCH_TERM"), "InfoPage");
    Drag("InfoPage", Vector2(0, 400));
    StepTime(1s);
    Screenshot("collection/detail-info-search");
    Tap(Locator("CopySearch").In("InfoPage"));
    WaitFor(Term("Common/SEARCH_SAVED"));
    Tap(Term("Common/Ok"));
    StepTime(1s);
    Tap("Mode");
    WaitUntilGone("InfoPage");

    // The header's back button; the bottom bar's button of the same name would open a new collection.
    Tap(Locator(Term("NavMenu/COLLECTION")).In("BackBar"));
    WaitUntilGone("Mode");
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
}

TEST_F(CardDetail, ShareOpensTheShelfForTheShownCardAndReportsItsDefinition) {
    // The edition with a collector timeline, to which a registered, verified collector may post the card.
    OpenFirstCard({.edition = "Tavion"});
    Tap("Share");
    WaitFor(Term("CollectorTimeline/SHARE_ON_TIMELINE"));
    Screenshot("collection/detail-share-choice");
    Tap(Term("CollectorTimeline/SHARE_OUTSIDE"));
    WaitFor("ShareShelf");
    Screenshot("collection/detail-share");
    const Collectibles::CollectibleModelPtr card = ShownCardDetail(*this)->DetailModel().ActiveCardModel;
    ASSERT_TRUE(card);
    // Every text contains the empty string, so without this the analytics check below would pass
    // for a card that has no identifier.
    ASSERT_FALSE(card->Identifier().isEmpty());
    EXPECT_TRUE(Analytics().Metadata("collectible.share.clicked").contains(card->Identifier()));
    const auto shelf = Find<SceneObject>("ShareShelf")->GetComponent<Sharing::ShareToSocialBlock>();
    ASSERT_TRUE(shelf && shelf->Data());
    // Compares the model pointers: the shelf has to hold the very card that detail shows, not an
    // equal one.
    EXPECT_EQ(shelf->Data()->CollectibleModel, card);
    Tap("ShareScrim");
    WaitUntilGone("ShareShelf");
}

TEST_F(CardDetail, FavouritingAnOwnedCardIsPostedAndShown) {
    OpenFirstCard();
    Tap("Favorite");
    // The wait ends once the request is recorded. The second after it leaves room for the answer
    // before the picture is taken and the event looked up.
    WaitUntilTrue("the favourite request",
                  [&] { return !Requests(CollectibleService::SetFavoriteEndpoint).empty(); });
    StepTime(1s);
    Screenshot("collection/detail-favourite");
    EXPECT_TRUE(Analytics().Metadata("card.added_to_favorites").contains("card_id"));
}

TEST_F(CardDetail, AFullListOrAFailedRequestChangesNothing) {
    OpenFirstCard();
    // A full list answers with success, status 200, but with a count of 0 and nothing remaining,
    // and that is what has to bring up the limit popup. The answer is set before the tap that will
    // meet it.
    sandbox.AnswerNext(
        CollectibleService::SetFavoriteEndpoint,
        boost::json::parse(
            R"({"status": 200, "data": {"count": 0, "total_count": 50, "remaining_count": 0}})"));
    Tap("Favorite");
    WaitFor(Term("Cards/FAVORITES_MAX_TITLE"));
    Screenshot("collection/detail-favourites-full");
    Tap(Term("Common/Ok"));
    WaitUntilGone(Term("Cards/FAVORITES_MAX_TITLE"));

    // A refused request shows the server's error only, and no limit popup.
    sandbox.FailNext(CollectibleService::SetLockedEndpoint);
    ExpectProblem("failed to retrieve preferences");
    Tap("Lock");
    StepTime(2s);
    EXPECT_FALSE(Sees(Term("Cards/No Lock Card")));
    EXPECT_FALSE(Sees(Term("Cards/Card Locked")));
    // The event belongs to a lock that took hold, so a refused one leaves the count at 0.
    EXPECT_EQ(Analytics().Count("card.locked_from_trade"), 0);
}

// Works in two parts. The first changes both lists through one popup without knowing how their
// toggles start. The second locks the card and swipes away before the answer comes; it needs the
// card on the trade list, because the request that takes it off again is what gets counted.
TEST_F(CardDetail, TheListPopupSendsEachChangedListAndLockingTakesTheCardOffTheTradeList) {
    OpenFirstCard();
    Tap("Lists");
    WaitFor(Term("Common/ADD_TO"));
    Screenshot("collection/detail-lists");
    Tap(Term("Cards/Wish List"));
    Tap(Term("Cards/Trade List"));
    Tap("Accept");
    WaitUntilTrue("both lists", [&] {
        // One Accept sends a request to each list's own endpoint, so the wait has to cover both.
        return !Requests(CollectibleService::SetWishListEndpoint).empty() &&
               !Requests(CollectibleService::SetTradeListEndpoint).empty();
    });
    StepTime(1s);
    // Switching a list on is tracked; switching one off is not.
    const auto switchedOn = [&](const QString& endpoint) {
        const boost::json::object marks = Requests(endpoint).front().Json().at("preferences").as_object();
        // As an int the mark doubles as the expected number of events: 1 if the press switched the
        // list on, 0 if it switched it off.
        return int(marks.begin()->value().as_bool());
    };
    EXPECT_EQ(Analytics().Count("card.added_to_wish_list"),
              switchedOn(CollectibleService::SetWishListEndpoint));
    EXPECT_EQ(Analytics().Count("card.added_to_trade_list"),
              switchedOn(CollectibleService::SetTradeListEndpoint));

    // The card goes on the trade list if that toggle took it off.
    if (!switchedOn(CollectibleService::SetTradeListEndpoint)) {
        Tap("Lists");
        WaitFor(Term("Common/ADD_TO"));
        Tap(Term("Cards/Trade List"));
        Tap("Accept");
        WaitUntilTrue("the trade list",
                      [&] { return Requests(CollectibleService::SetTradeListEndpoint).size() == 2; });
        StepTime(1s);
    }
    // This is 1 if the first press put the card on the list, or 2 if it had to be put back. The
    // lock has to add exactly one to it.
    const size_t tradeRequests = Requests(CollectibleService::SetTradeListEndpoint).size();

    // The lock answer comes after a swipe: the lock still belongs to the card it was pressed on.
    const std::vector<std::string> listed = MarkedIds(CollectibleService::SetTradeListEndpoint);
    // The hold is set before the tap so that it catches this lock's answer. The swipe then changes
    // the shown card while the answer is out, and anything that looked up the shown card on its
    // arrival would mark the wrong one.
    sandbox.HoldNext(CollectibleService::SetLockedEndpoint);
    Tap("Lock");
    StepTime(0.5s);
    Swipe("Cards", Direction::Left);
    StepTime(1s);
    sandbox.ReleaseAnswers();
    WaitFor(Term("Cards/Card Locked"));
    Screenshot("collection/detail-locked");
    WaitUntilTrue("the trade list cleared", [&] {
        return Requests(CollectibleService::SetTradeListEndpoint).size() == tradeRequests + 1;
    });
    // Both the lock and the newest trade list mark have to name the card listed before the swipe,
    // and the value checked below is false, which takes it off the list.
    EXPECT_EQ(MarkedIds(CollectibleService::SetLockedEndpoint).front(), listed.front());
    EXPECT_EQ(MarkedIds(CollectibleService::SetTradeListEndpoint).back(), listed.front());
    EXPECT_FALSE(Requests(CollectibleService::SetTradeListEndpoint)
                     .back()
                     .Json()
                     .at("preferences")
                     .at(listed.front())
                     .as_bool());
}

TEST_F(CardDetail, ASetsCardOpensOnThePagesOfThatVariantsCards) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets:premier", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Term("Sets/ALL_WAVES"));
    Tap("Series 1");
    Tap(Locator("VariantRow").Nth(0));
    WaitFor(Locator("CollectibleThumbnail").Nth(1));
    StepTime(2s);
    // The set's own grid may already have sent finds. With 4 recorded here, index 4 is the first
    // one sent after the tap, and that is the query examined below.
    const size_t findsBefore = Requests(CollectibleService::BinderFindEndpoint).size();
    Tap(Locator("CollectibleThumbnail").Nth(1));
    WaitFor("Mode");
    StepTime(2s);
    Screenshot("collection/detail-from-set");

    const auto finds = Requests(CollectibleService::BinderFindEndpoint);
    // Stops the test here if no new find was sent, since the entry read next would not exist.
    ASSERT_GT(finds.size(), findsBefore);
    const boost::json::value query = finds.at(findsBefore).Json();
    EXPECT_TRUE(query.at("filter_fields").as_object().contains("id"))
        << "the detail pages the variant's cards";
    EXPECT_EQ(query.at("mode"), "all");
    EXPECT_EQ(query.at("page_count"), 20);
}

TEST_F(CardDetail, ThreeCardsWrapTappingFlipsThemAndLeavingReportsTheLastCardOnce) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Locator("CollectibleThumbnail").Nth(2));
    StepTime(2s);
    // Takes models the grid has already loaded, which is why the third thumbnail is awaited first.
    // mid() gives fewer than three if the grid holds fewer, so the size is asserted before the
    // cards are used.
    QList<Collectibles::CollectibleModelPtr> cards =
        Find<SceneObject>(Locator("CollectionGrid").Nth(0))
            ->GetComponentInParent<Collection::CollectionListController>()
            ->GetAllModels()
            .mid(0, 3);
    ASSERT_EQ(cards.size(), 3);

    std::vector<std::pair<int, int>> closes;
    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(nullptr);
    data->CollectibleList = cards;
    data->startIndex = 1;
    // The callback is bound to no owner and writes to a local by reference, so the test waits for
    // the screen to close before it ends.
    data->OnClose = {Lifetime::Forever(),
                     [&closes](int start, int last) { closes.emplace_back(start, last); }};
    CollectibleDetail::OpenLocalCollectibleDetail(data);
    WaitFor("Mode");
    StepTime(2s);

    hands.Tap(ScreenSpace::Size() / 2);
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("card.flipped_to_back"), 1) << "a tap on the card turns the cards over";
    Screenshot("collection/detail-flipped");

    // From index 1 the first swipe leads to 2 and the second goes past the end to 0: (1 + 2) % 3 =
    // 0. The close therefore reports the pair 1 and 0.
    Swipe("Cards", Direction::Left);
    StepTime(1s);
    Swipe("Cards", Direction::Left);
    StepTime(1s);
    Tap(Term("NavMenu/COLLECTION"));
    WaitUntilGone("Mode");
    // Leaves time for a second report, which the size check would then catch.
    StepTime(1s);
    ASSERT_EQ(closes.size(), 1u) << "the caller hears of the close once";
    EXPECT_EQ(closes.front(), std::make_pair(1, 0)) << "two cards on from the second of three is the first";
}

TEST_F(CardDetail, ALockConfirmedAfterTheScreenClosedStillTakesTheCardOffTheTradeList) {
    OpenFirstCard();
    // The card has to be on the trade list before the lock, or there would be no removal to wait
    // for.
    PutShownCardOnTheTradeList();
    const size_t tradeRequests = Requests(CollectibleService::SetTradeListEndpoint).size();
    const std::string card = MarkedIds(CollectibleService::SetTradeListEndpoint).front();

    sandbox.HoldNext(CollectibleService::SetLockedEndpoint);
    Tap("Lock");
    StepTime(0.5s);
    // Leaves while the lock's answer is still held, so the removal has to be sent after the screen
    // has gone.
    Tap(Term("NavMenu/COLLECTION"));
    WaitUntilGone("Mode");
    sandbox.ReleaseAnswers();
    WaitUntilTrue("the trade list cleared", [&] {
        return Requests(CollectibleService::SetTradeListEndpoint).size() == tradeRequests + 1;
    });
    EXPECT_FALSE(Requests(CollectibleService::SetTradeListEndpoint)
                     .back()
                     .Json()
                     .at("preferences")
                     .at(card)
                     .as_bool());
}

TEST_F(CardDetail, TheSetLinkOpensTheCardsSetAndBackComesToTheCard) {
    OpenFirstCard();
    Tap("Mode");
    WaitFor("InfoPage");
    StepTime(1s);
    // Looks for the link inside the current cell, because a cell beside it may hold a link of the
    // same name for another card.
    const Ref<SceneObject> page = Find<SnapScrollView>("Cards")->CurrentCell()->Object();
    hands.Tap(page->FindDescendant("SetLink"));
    WaitFor(Term("Sets/VARIANTS"));
    StepTime(1s);
    // Searches the whole metadata of the event, so no value in it may read N/A.
    EXPECT_FALSE(Analytics().Metadata("collectible.clicked_set_link").contains("N/A"));
    Screenshot("collection/detail-set-link");

    Tap(Term("NavMenu/COLLECTIBLE_DETAIL"));
    WaitFor("Mode");
    StepTime(2s);
    Screenshot("collection/detail-back-from-set");
    EXPECT_TRUE(Sees("InfoPage")) << "the screen comes back as it was left";
}

} // namespace
} // namespace Vexlin::Testing
