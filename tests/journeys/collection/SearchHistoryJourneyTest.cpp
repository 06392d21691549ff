/*
 * Checks how searches are remembered, ordered and shown again. The tests enter terms through the
 * search bar or add them straight to SearchHistory, then compare the stored list, the rows on
 * screen and the analytics events. In the stored list a pinned term stands above the unpinned
 * ones, and among those the newest comes first.
 */
#include "engine/controls/Button.h"
#include "features/collection/data/SearchHistory.h"
#include "features/collection/presentation/search/SearchHistoryCopyButton.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using Search::SearchHistory;
using Source = SearchHistory::Source;

struct CollectionSearchHistory : Journey {
    // Turns the history into one string per entry, with a star after a pinned term, so that a
    // single comparison covers order, spelling and pins. A pinned Anchors above an unpinned suns
    // gives "Anchors*", "suns".
    QStringList Stored() const {
        QStringList terms;
        for (const Search::SearchData& entry : SearchHistory::GetSearches(Source::Collection)) {
            terms.append(entry.DisplayTerm + (entry.Pinned ? "*" : ""));
        }
        return terms;
    }

    void Search(const QString& term) {
        Type("CollectionSearch", term);
        PressEnter();
        StepTime(1s);
    }
};

TEST_F(CollectionSearchHistory, TheSearchBarRemembersSearchesPinsThemAndRunsThemAgain) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor("CollectionSearch");
    StepTime(3s);

    Tap("CollectionSearch");
    WaitFor("NoSearchHistory");
    Screenshot("collection/search-history-empty");
    PressBack();
    StepTime(0.5s);

    Search("Anchors");
    EXPECT_FALSE(Sees("SearchHistory")) << "entering a search closes the history";
    EXPECT_TRUE(Analytics().Metadata("search.entered").contains("'from_history':'False'"));
    Search("suns");
    EXPECT_EQ(Stored(), (QStringList{"suns", "Anchors"}));

    Tap("CollectionSearch");
    WaitFor(Locator("SearchHistoryItem").Nth(1));
    EXPECT_EQ(TextOf(Locator("SearchTerm").Nth(0)), "suns");
    // Row 1 is the older search, Anchors. Pinning it has to lift it above suns, which makes the
    // new order visible; pinning row 0 would leave the order as it was.
    Tap(Locator("PinSearch").In(Locator("SearchHistoryItem").Nth(1)));
    StepTime(0.5s);
    EXPECT_EQ(Stored(), (QStringList{"Anchors*", "suns"}));
    EXPECT_EQ(Analytics().Count("search.pinned"), 1);
    EXPECT_TRUE(Sees("PinnedMark"));
    EXPECT_EQ(TextOf(Locator("SearchTerm").In("PinnedSearches")), "Anchors");
    Screenshot("collection/search-history");

    // With Anchors pinned, suns is the one term left among the recent searches, so the locator
    // needs no index.
    Tap(Locator("SearchTerm").In("RecentSearches"));
    StepTime(1s);
    EXPECT_FALSE(Sees("SearchHistory"));
    EXPECT_TRUE(Analytics().Metadata("search.entered").contains("'from_history':'True'"));
    EXPECT_EQ(Stored(), (QStringList{"Anchors*", "suns"})) << "a search run again is not stored twice";

    // Terms that differ only in case count as one search: SUNS takes the place of suns and the
    // list stays at two entries.
    Search("SUNS");
    EXPECT_EQ(Stored(), (QStringList{"Anchors*", "SUNS"})) << "the newest spelling replaces the old";
    // Earlier searches have already raised this count, so the check is for a rise of one and not
    // for a fixed total.
    const int entered = Analytics().Count("search.entered");
    Search("SUNS");
    EXPECT_EQ(Analytics().Count("search.entered"), entered + 1) << "the same search entered again counts";
    EXPECT_FALSE(Sees("SearchHistory"));

    Tap("CollectionSearch");
    WaitFor(Locator("ForgetSearch").In("RecentSearches"));
    // SUNS is the one unpinned term, so removing it must leave the pinned Anchors alone in the
    // list.
    Tap(Locator("ForgetSearch").In("RecentSearches"));
    StepTime(0.5s);
    EXPECT_EQ(Stored(), QStringList{"Anchors*"});
    EXPECT_EQ(Analytics().Count("search.removed"), 1);
    Tap("CloseSearchHistory");
    StepTime(0.5s);
    EXPECT_FALSE(Sees("SearchHistory"));
}

TEST_F(CollectionSearchHistory, TheCopyButtonSavesTheShownTermAsAPinnedSearch) {
    LaunchSignedIn();
    const Ref<SceneObject> host = Show("SearchHistoryCopyButtonTemplate { x: 400; y: 900 }");
    const Ref<Search::SearchHistoryCopyButton> copy =
        host->GetComponentInChildren<Search::SearchHistoryCopyButton>();
    EXPECT_FALSE(Find<Button>("CopySearch")->IsInteractable()) << "nothing to save yet";
    // Stored unpinned and before the button is used, so the result shows that saving adds to the
    // history and pins only the saved term.
    SearchHistory::AddTerm(Source::Collection, "Suns", false);
    copy->SetTerm("Anchors");
    Tap("CopySearch");
    WaitFor(Term("Common/SEARCH_SAVED"));
    EXPECT_EQ(Stored(), (QStringList{"Anchors*", "Suns"}));
    EXPECT_TRUE(Analytics().Metadata("search.save_from_info.Clicked").contains("'term':'Anchors'"));
}

TEST_F(CollectionSearchHistory, TheSetListKeepsItsOwnSearches) {
    LaunchSignedIn();
    // Gives the collection a search of its own first; without it the set list would have nothing
    // to be kept apart from.
    SearchHistory::AddTerm(Source::Collection, "Anchors", false);
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets", DeepLinkSource::LINK_WIDGET)));
    WaitFor("SetSearch");
    StepTime(2s);
    Type("SetSearch", "Horizon");
    PressEnter();
    StepTime(1s);
    Tap("SetSearch");
    WaitFor(Locator("SearchTerm").In("SetSearchHistory"));
    EXPECT_EQ(TextOf(Locator("SearchTerm").In("SetSearchHistory")), "Horizon")
        << "the collection's search stays apart";
    Screenshot("sets/search-history");
}

} // namespace
} // namespace Vexlin::Testing
