/*
 * Checks what the collection grid does when the user comes back to it from a card's detail. An
 * untouched page must show again without new requests, scrolled to the last card seen; a change to
 * the wish list or a bought pack must make it ask again. The tests compare request counts from
 * before and after the return, so each count has to be read after the steps that could send
 * requests of their own.
 */
#include "cards/collectibles/CollectibleService.h"
#include "features/collection/presentation/CollectionListController.h"
#include "features/collection/presentation/CollectionListView.h"
#include "tests/journeys/collection/CollectionJourney.h"
#include "tests/support/app/CardDetail.h"

#include <QQuickItem>

#include <cmath>

namespace Vexlin::Testing {
namespace {

using Collectibles::CollectibleService;
using Collection::CollectionListController;

/// Coming back to the collection from card detail: the grid that was left is the one that shows again.
struct CollectionReturn : CollectionJourney {
    // Climbs from the first grid found to the controller above it. Tests call this before they
    // leave the page, so that they can later ask the same controller what became of it.
    Ref<CollectionListController> ShownPage() {
        return Find<SceneObject>(Locator("CollectionGrid").Nth(0))
            ->GetComponentInParent<CollectionListController>();
    }

    // Maps the item's own rectangle into the scene, so that items under different parents can be
    // compared. The result holds for the moment of the call: after a scroll it has to be taken
    // again.
    static QRectF SceneRect(const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    /// On every card shown, the marks of the top left corner stand clear of the count and the parallel in the
    /// top right one. Gives the number of cards that had both.
    static int ExpectCornersClear() {
        // Counts the pairs compared, because a grid without any such pair would pass the overlap
        // check unnoticed. The caller has to expect more than zero.
        int crowded = 0;
        for (QQuickItem* marks : Locator("TopLeftMarks").Matches()) {
            // Marks without width fill no space and cannot run into anything; counting them would
            // let the caller's check pass on cards with an empty corner.
            if (!marks->isVisible() || marks->implicitWidth() <= 0) {
                continue;
            }
            // The badges are looked for among the siblings of the marks, so both must be direct
            // children of one item. If either moved deeper, no pair would be found and the count
            // would drop.
            for (QQuickItem* badges : marks->parentItem()->childItems()) {
                if (badges->objectName() == "TopRightBadges" && badges->implicitWidth() > 0) {
                    ++crowded;
                    EXPECT_FALSE(SceneRect(marks).intersects(SceneRect(badges)))
                        << "a card's marks run into its badges";
                }
            }
        }
        return crowded;
    }

    /// Where the grid shows the card of that id, in window coordinates; empty when no cell shows it.
    static QRectF CardRect(const Ref<Collection::CollectionListView>& grid, const QString& id) {
        for (const auto& card :
             grid->Object()->GetComponentsInChildren<Collectibles::CollectibleController>()) {
            // A controller may have no model, so that is ruled out before its id is read.
            if (card->GetModel() && card->GetModel()->Id() == id) {
                return SceneRect(card->Object()->Item());
            }
        }
        // A default QRectF has no width or height, so isEmpty() holds and height() is 0; the
        // callers use these to tell that no cell shows the card.
        return {};
    }

    /// The header's back button, which names the collection; the bottom bar's button of the same name opens a
    /// new one.
    void GoBack() {
        Tap(Locator(Term("NavMenu/COLLECTION")).In("BackBar"));
        WaitUntilGone("Mode");
        StepTime(2s);
    }
};

TEST_F(CollectionReturn, GoingBackScrollsTheLastShownCardToTheBottomWithoutAskingAgain) {
    OpenOwnCollection();
    const Ref<CollectionListController> page = ShownPage();
    const Ref<Collection::CollectionListView> grid = page->ListView();
    const int columns = grid->ColumnCount();
    const auto visible = grid->VisibleItemIndices();
    ASSERT_GT(columns, 1);
    ASSERT_TRUE(visible.has_value());
    ASSERT_EQ(visible->first, 0) << "the page opens at its top";

    Tap(Locator("CollectibleThumbnail").Nth(1));
    WaitFor("Mode");
    StepTime(2s);
    const auto detail = ShownCardDetail(*this);
    ASSERT_TRUE(detail);
    const int start = detail->CurrentDisplayedIndex();
    // On past the rows of the grid that show.
    const QRectF view = SceneRect(grid->Object()->Item());
    // Looks up the active card anew on each call, since a swipe changes which card that is.
    const auto shownCard = [&] { return CardRect(grid, detail->DetailModel().ActiveCardModel->Id()); };
    // Goes on until the active card has no cell or starts at or below the view's lower edge, so
    // that the grid has to scroll to show it on return. With the edge at 1000, a card whose top is
    // at 950 leads to another swipe and one at 1000 ends the loop. The limit of 20 keeps the loop
    // finite.
    for (int swipes = 0; swipes < 20 && !shownCard().isEmpty() && shownCard().top() < view.bottom();
         ++swipes) {
        Swipe("Cards", Direction::Left);
        StepTime(1s);
    }
    const int last = detail->CurrentDisplayedIndex();
    const QString lastCard = detail->DetailModel().ActiveCardModel->Id();
    Screenshot("collection/return-detail");
    // Taken after the swipes, so that requests sent while paging through the cards don't count
    // against the return.
    const size_t indices = Requests(CollectibleService::BinderIndexEndpoint).size();
    const size_t finds = Requests(CollectibleService::BinderFindEndpoint).size();

    GoBack();
    Screenshot("collection/return-grid");
    ASSERT_TRUE(page) << "the page that was left is the one that shows";
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).size(), indices);
    EXPECT_EQ(Requests(CollectibleService::BinderFindEndpoint).size(), finds)
        << "the page still has its cards";
    const QRectF card = CardRect(grid, lastCard);
    ASSERT_GT(card.height(), 0) << "the last shown card, " << last << ", has a cell";
    EXPECT_GE(card.top(), view.top()) << "cards " << start << " to " << last;
    // This bound and the next pin the card to the end of the view. With the view's bottom at 1000
    // and a card 200 high, a card bottom above 800 and up to 1001 passes; at 800 there would be
    // room for a whole card beneath it.
    EXPECT_LE(card.bottom(), view.bottom() + 1);
    EXPECT_LT(view.bottom() - card.bottom(), card.height()) << "the last shown card ends the view";
}

TEST_F(CollectionReturn, ACardTakenOffTheWishListOnItsDetailLeavesTheGridWhenItShowsAgain) {
    OpenOwnCollection();
    ChooseInSortFilter(Locator(Term("Cards/Wish List")).In("CustomOptions"));
    // Goes by the mode in the latest index request and not by a count, so that requests from
    // opening the collection don't end the wait early.
    WaitUntilTrue("the wish list's pages", [&] {
        return Requests(CollectibleService::BinderIndexEndpoint).back().Json().at("mode") == "wishlist";
    });
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    StepTime(3s);
    Screenshot("collection/return-wish-list");
    // A wished card is marked as needed, beside its parallel.
    EXPECT_GT(ExpectCornersClear(), 0);
    const Ref<CollectionListController> page = ShownPage();
    // Counts the models the page holds, not the cells on screen, so cards scrolled out of view
    // count too. If 5 are held here, 4 must be left at the end.
    const int wished = int(page->GetAllModels().size());
    ASSERT_GT(wished, 0);

    Tap(Locator("CollectibleThumbnail").Nth(0));
    WaitFor("Mode");
    StepTime(2s);
    Tap("Lists");
    WaitFor(Term("Common/ADD_TO"));
    // The card was opened from the wish list, so its entry is already on and this tap switches it
    // off.
    Tap(Term("Cards/Wish List"));
    Tap("Accept");
    WaitUntilTrue("the wish list change",
                  [&] { return !Requests(CollectibleService::SetWishListEndpoint).empty(); });
    StepTime(1s);
    const auto change = Requests(CollectibleService::SetWishListEndpoint).front().Json().at("preferences");
    // Looks at the first entry of the preferences, whose value is the new state: false means the
    // card was taken off.
    ASSERT_FALSE(change.as_object().begin()->value().as_bool()) << "the card was on the wish list";
    // Read while the detail still covers the grid, so only a find request sent after this point
    // can end the later wait.
    const size_t finds = Requests(CollectibleService::BinderFindEndpoint).size();

    // The back key goes the same way as the header's button.
    PressBack();
    WaitUntilGone("Mode");
    ASSERT_TRUE(page) << "the page that was left is the one that reloads";
    WaitUntilTrue("the page asked again",
                  [&] { return Requests(CollectibleService::BinderFindEndpoint).size() > finds; });
    StepTime(2s);
    Screenshot("collection/return-wish-list-after");
    EXPECT_EQ(int(page->GetAllModels().size()), wished - 1) << "the card left the wish list's page";
}

TEST_F(CollectionReturn, APackBoughtFromACardsStoreReQueriesTheGridOnReturnAndKeepsItsPage) {
    OpenOwnCollection();
    Tap("SV");
    StepTime(3s);
    const QString pageName = TextOf("CategoryTitle");
    Tap(Locator("CollectibleThumbnail").Nth(0));
    WaitFor("Mode");
    StepTime(2s);
    Tap(Locator("Store").In("SecondBar"));
    WaitFor(Term("Store/BUY"));
    StepTime(2s);
    // Read before the purchase, so that one number serves two checks: unchanged while the store
    // covers the grid, and one higher after the return.
    const size_t indices = Requests(CollectibleService::BinderIndexEndpoint).size();

    Tap(Locator(Term("Store/BUY")).Nth(0));
    WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the purchase", [&] { return Requests("store://purchase").size() == 1; });
    WaitFor(Locator::Containing("cards"));
    StepTime(1s);
    // The way back is walked one screen at a time: from the pack's cards to the store, then to the
    // detail, then to the grid.
    PressBack();
    WaitFor(Term("Store/BUY"));
    StepTime(2s);
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).size(), indices)
        << "the covered grid waits until it shows";
    Tap(Locator(Term("NavMenu/COLLECTIBLE_DETAIL")).In("BackBar"));
    WaitFor("Mode");
    StepTime(2s);

    GoBack();
    WaitUntilTrue("the grid asked again",
                  [&] { return Requests(CollectibleService::BinderIndexEndpoint).size() == indices + 1; });
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    StepTime(3s);
    Screenshot("collection/return-after-a-pack");
    EXPECT_EQ(TextOf("CategoryTitle"), pageName) << "the grid keeps its page";
}

} // namespace
} // namespace Vexlin::Testing
