/*
 * Drives the card collection screen through deep links and taps, then checks what is drawn, which
 * requests went out, and what was stored or sent to analytics. The tests first wait for a page's
 * card query or for drawn thumbnails, since checks made sooner would meet an empty grid. Geometry
 * is compared in scene coordinates, where y grows downwards. Where a test must tell a new index
 * request from an old one, it counts them before acting, because the log also holds those made
 * while the screen opened.
 */
#include "cards/collectibles/CollectibleService.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/CollectionListController.h"
#include "platform/memory/SystemMemory.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include <boost/json/object.hpp>

namespace Vexlin::Testing {
namespace {

using Collectibles::CollectibleService;

struct UserCollection : Journey {
    /// The first card query of a category page: it carries the page's parallel.
    std::optional<boost::json::object> PageQuery() {
        // The log is searched afresh on each call, so the same lookup serves as a polling
        // condition and, later, as a source of values to check.
        for (const auto& request : Requests(CollectibleService::BinderFindEndpoint)) {
            const boost::json::object body = request.Json().as_object();
            const auto* fields = body.if_contains("filter_fields");
            // A find whose `filter_fields` is missing, is not an object or names no parallel is
            // passed over, so another kind of card query cannot pass for a page's own.
            if (fields && fields->is_object() && fields->as_object().contains("parallel_id")) {
                return body;
            }
        }
        // Empty means "not asked yet", which is what the waits poll on.
        return std::nullopt;
    }
};

TEST_F(UserCollection, TheOwnCollectionHasOnePagePerParallelEachPagedBySeventyFive) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitUntilTrue("a page of cards", [&] { return PageQuery().has_value(); });
    // The query going out does not mean that cards are drawn, and the checks below measure drawn
    // items.
    StepTime(5s);
    Screenshot("collection/mine");
    // The card's name is printed along the bottom of its art: the badges stand in the band along its top.
    const Locator cell = Locator("Cell0").In("CollectionGrid");
    const Ref<QQuickItem> art = Find<QQuickItem>(Locator("CollectibleThumbnail").In(cell));
    const Ref<QQuickItem> badge = Find<QQuickItem>(Locator("ParallelBadge").In(cell));
    const double artTop = art->mapToScene({0, 0}).y();
    // The badge's lower edge must lie in the top quarter of the art: with art from y 100 and 200
    // high, it has to end above 150.
    EXPECT_LT(badge->mapToScene({0, badge->height()}).y(), artTop + art->height() / 4);
    // One index request serves the whole screen, however many parallels have a page.
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).size(), 1);
    EXPECT_EQ(PageQuery()->at("page_count"), 75);
    EXPECT_EQ(PageQuery()->at("mode"), "mine");
}

TEST_F(UserCollection, AnUpgradedCardWearsItsBadgeAlongTheTopOfItsArtInPlaceOfItsParallel) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitUntilTrue("a page of cards", [&] { return PageQuery().has_value(); });
    StepTime(3s);
    // The upgradeable set's cards, base and upgraded, with and without a count.
    Type("CollectionSearch", "ASC-");
    PressEnter();
    WaitFor(Locator("UpgradeBadge").In("CollectionGrid"));
    StepTime(3s);
    Screenshot("collection/upgraded");

    const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const int badges = CountSeen(Locator("UpgradeBadge").In("CollectionGrid"));
    // At least four badges are needed, so that the loop below cannot pass by having nothing to
    // look at.
    ASSERT_GT(badges, 3);
    for (int index = 0; index < badges; ++index) {
        QQuickItem* cell = Find<QQuickItem>(Locator("UpgradeBadge").In("CollectionGrid").Nth(index)).Get();
        // Climbs from the badge to the grid cell that holds it, known by its name's prefix. With
        // no such ancestor the climb ends at null, which the assertion after it catches.
        while (cell && !cell->objectName().startsWith("Cell")) {
            cell = cell->parentItem();
        }
        ASSERT_TRUE(cell);
        // Looking up by the cell's own name keeps the art, badge and count of one card together.
        // Separate `Nth(index)` lookups could pair parts of different cards, as not every card has
        // each part.
        const Locator shown = Locator(cell->objectName()).In("CollectionGrid");
        const QRectF art = rectOf(Find<QQuickItem>(Locator("CollectibleThumbnail").In(shown)).Get());
        const QRectF badge = rectOf(Find<QQuickItem>(Locator("UpgradeBadge").In(shown)).Get());
        // Only the lowest quarter is barred here: art from y 100 and 200 high lets the badge reach
        // down to just above 250.
        EXPECT_LT(badge.bottom(), art.top() + art.height() * 3 / 4) << "the art's bottom carries the name";
        EXPECT_TRUE(art.contains(badge))
            << "on the card, not over the next one: " << QDebug::toString(badge).toStdString() << " on "
            << QDebug::toString(art).toStdString();
        // The count is optional, so its overlap with the badge is tested only on cards that show
        // one.
        if (Sees(Locator("CountText").In(shown))) {
            EXPECT_FALSE(badge.intersects(rectOf(Find<QQuickItem>(Locator("CountText").In(shown)).Get())));
        }
        EXPECT_FALSE(Sees(Locator("ParallelBadge").In(shown)));
    }
}

TEST_F(UserCollection, FlagsFlipAllSearchAndTheAllCardsMode) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitUntilTrue("a page of cards", [&] { return PageQuery().has_value(); });
    StepTime(3s);

    Tap("ToggleFlags");
    StepTime(1s);
    // The choice is written to the preferences at the tap, not when the screen closes.
    EXPECT_EQ(PlayerPrefs::GetString("FlagsEnabled"), "[5,6]");
    EXPECT_TRUE(Analytics().Metadata("collection.toggle_tags_eyes_button").contains("'tags_on':'False'"));
    Screenshot("collection/flags-off");
    // A second tap undoes the first, so the flip checks do not run with the flags off.
    Tap("ToggleFlags");

    // Fronts up and no backs showing is the state that gives the counts after the flip their
    // meaning.
    ASSERT_GT(CountSeen("CollectibleThumbnail"), 0);
    EXPECT_EQ(CountSeen("BackPicture"), 0);
    Tap("FlipAll");
    StepTime(2s);
    EXPECT_EQ(Analytics().Count("collection.flip_all_cards"), 1);
    EXPECT_EQ(CountSeen("CollectibleThumbnail"), 0) << "a shown card kept its front up";
    EXPECT_GT(CountSeen("BackPicture"), 0);
    Screenshot("collection/flipped");
    // A turned card prints its name high on its back: the marks of its top left corner stay above it.
    const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    // Finds the first item of that name within one cell that is really drawn. An item can be
    // visible and still have no height, so both are tested; null means that the cell shows no such
    // item.
    const auto shownIn = [](QQuickItem* cell, const QString& name) -> QQuickItem* {
        for (QQuickItem* item : Locator::ItemsOf(cell)) {
            if (item->objectName() == name && item->isVisible() && item->height() > 0) {
                return item;
            }
        }
        return nullptr;
    };
    // Counts the cells that were really measured, as the loop skips those without a drawn back or
    // drawn marks.
    int marked = 0;
    for (QQuickItem* marks : Locator("TopLeftMarks").In("CollectionGrid").Matches()) {
        QQuickItem* cell = marks;
        while (cell && !cell->objectName().startsWith("Cell")) {
            cell = cell->parentItem();
        }
        QQuickItem* back = cell ? shownIn(cell, "BackPicture") : nullptr;
        if (!back || !marks->isVisible() || marks->height() <= 0) {
            continue;
        }
        ++marked;
        const QQuickItem* badges = shownIn(cell, "TopRightBadges");
        // The marks must end within the top 22 percent of the back: for a back from y 100 and 200
        // high, above 144.
        EXPECT_LT(rectOf(marks).bottom(), rectOf(back).top() + rectOf(back).height() * 0.22)
            << cell->objectName().toStdString() << ": marks " << marks->implicitWidth() << " wide, badges "
            << (badges ? badges->implicitWidth() : 0) << ", card " << back->width();
    }
    EXPECT_GT(marked, 0) << "no turned card carries a mark in its top left corner";

    Type("CollectionSearch", "zzzz");
    PressEnter();
    WaitFor(Term("Cards/No Cards"));
    EXPECT_EQ(Analytics().Count("user.perform_search"), 1);
    // `back()` is the latest index request; the earlier ones date from opening the screen, before
    // anything was typed.
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).back().Json().at("search"), "zzzz");
    Screenshot("collection/no-cards");

    Tap(Term("Cards/All Cards"));
    WaitUntilTrue("the all-cards index", [&] {
        return Requests(CollectibleService::BinderIndexEndpoint).back().Json().at("mode") == "all";
    });
    StepTime(3s);
    // The count covers the whole test, so the search and the change of mode together make one such
    // event.
    EXPECT_EQ(Analytics().Count("collection.filtered"), 1);
    Screenshot("collection/all");
}

TEST_F(UserCollection, ThePageShownLastReopensAfterARestartAndTheChosenModeHoldsForTheRun) {
    // Used in both runs. `ASSERT_TRUE` returns without a value, so the lambda has to stay void.
    const auto openCollection = [this] {
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
        WaitFor(Locator("CollectibleThumbnail").Nth(1));
        StepTime(3s);
    };
    EarlierRun([&] {
        LaunchSignedIn();
        openCollection();
        Tap("SP");
        StepTime(3s);
    });
    // A plain launch, as the sign-in carries over from the earlier run along with the preferences.
    Launch();
    WaitFor("ProfileHeader");
    StepTime(1s);
    openCollection();
    // The stored value is the category's key and not its position, while the title below shows its
    // display name.
    EXPECT_EQ(PlayerPrefs::GetString("BinderCategory:MY_COLLECTION"), "sapphire");
    EXPECT_EQ(TextOf("CategoryTitle"), "Sapphire") << "the third page reopens";

    Tap(Term("Cards/All Cards"));
    WaitUntilTrue("the all-cards index", [&] {
        return Requests(CollectibleService::BinderIndexEndpoint).back().Json().at("mode") == "all";
    });
    StepTime(3s);
    // Further down the page come cards that the user lacks, marked as such.
    ScrollTo("NotOwnedCover", Locator("CollectionGrid").Nth(0));
    StepTime(1s);
    Screenshot("collection/all-after-a-restart");
    // Leaves the collection without ending the run, so that opening it again shows whether the
    // mode was remembered.
    Tap(Term("NavMenu/HOME"));
    WaitUntilGone("CollectionSearch");
    StepTime(1s);
    const size_t indices = Requests(CollectibleService::BinderIndexEndpoint).size();
    openCollection();
    // Without a newer request, `back()` below would still be the "all" request from before
    // leaving, and the mode check would prove nothing.
    ASSERT_GT(Requests(CollectibleService::BinderIndexEndpoint).size(), indices);
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).back().Json().at("mode"), "all")
        << "the screen reopens in the mode chosen last";
}

TEST_F(UserCollection, ACriticalMemoryWarningEmptiesThePagesBesideTheShownOne) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Locator("CollectibleThumbnail").Nth(1));
    StepTime(5s);
    const auto shown = Find<SceneObject>(Locator("CollectionGrid").Nth(0))
                           ->GetComponentInParent<Collection::CollectionListController>();
    // The pages beside it are made hidden, and fetch their cards too.
    const auto pages = Find<SceneObject>("CategoryPages")
                           ->GetComponentsInChildren<Collection::CollectionListController>(Inactive::Include);
    // With a single page there would be no neighbour to empty.
    ASSERT_GT(pages.size(), 1);
    for (const auto& page : pages) {
        // Each page must hold cards beforehand; otherwise an empty one afterwards could not be put
        // down to the warning.
        ASSERT_FALSE(page->GetAllModels().isEmpty());
    }

    // Both problems are announced before the event is raised, since raising it is what brings them
    // about. The second is only allowed here, and its presence is checked by the last line of the
    // test.
    ExpectProblem("Running critically low on memory");
    AllowProblem("form the CollectionController pool");
    SystemMemory::UsageChanged.Raise(MemoryUsage::Critical);
    StepTime(1s);
    for (const auto& page : pages) {
        // One comparison covers both cases: the shown page must not be empty, and every other page
        // must be.
        EXPECT_EQ(page->GetAllModels().isEmpty(), page != shown) << "only the shown page keeps cards";
    }
    EXPECT_GT(CountSeen("CollectibleThumbnail"), 0);
    EXPECT_TRUE(WasLogged("form the CollectionController pool"));
}

TEST_F(UserCollection, AScreenTypeThatTheServerDoesNotDescribeShowsNoCardsWithoutAsking) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitUntilTrue("a page of cards", [&] { return PageQuery().has_value(); });
    StepTime(2s);
    // The title belongs to the controller of the whole screen, not to one page's list, so the
    // search goes up from it.
    const auto grid =
        Find<SceneObject>("CategoryTitle")->GetComponentInParent<Collection::CollectionController>();
    ASSERT_TRUE(grid);
    const size_t indices = Requests(CollectibleService::BinderIndexEndpoint).size();

    // The profile stays the one already shown, which leaves the screen type as the unknown part.
    grid->Initialize(
        Collection::CollectionInitializationData("NOT_A_BINDER_SCREEN", grid->CurrentProfileId()), false,
        false);
    WaitFor(Term("Cards/No Cards"));
    // The index count is unchanged although the empty message is up, so the message was not the
    // answer to a new index request.
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).size(), indices);
    EXPECT_EQ(CountSeen("CollectibleThumbnail"), 0);
}

} // namespace
} // namespace Vexlin::Testing
