/*
 * Opens the sort and filter popup on small sets of data, changes the choices by tapping and checks
 * what comes back. OpenOn() wires the popup's answers to fields of the fixture, so a test reads
 * the accepted data, the unchanged flag and the custom changes from there after the popup has
 * closed. The popup edits a working copy, and several checks compare that copy with the caller's
 * data, which must stay as it was.
 */
#include "ui/popups/sortfilter/SortFilterPopup.h"
#include "tests/ui/popups/PopupsTest.h"
#include "ui/sortfilter/SortFilterPopups.h"

namespace Vexlin::Testing {
namespace {

using SortFilter::SortFilterData;
using SortFilter::SortFilterDataPtr;

class SortFilterPopupTest : public PopupsTest {
protected:
    /// Opens the popup on `data` and notes every answer.
    Ref<SortFilterPopup> OpenOn(const SortFilterDataPtr& data) {
        // The accept answer overwrites the stored pair, while custom changes are appended and so
        // keep their order. The lambdas write to the fixture, which outlives the popup's use in a
        // test.
        const Ref<SortFilterPopup> popup = manager->InstantiateSortFilterPopup(
            data,
            {Lifetime::Forever(),
             [this](const SortFilterDataPtr& chosen, bool same) { accepted = {chosen, same}; }},
            Note("cancelled"),
            {Lifetime::Forever(), [this](int index, bool on) { customChanges << std::pair(index, on); }});
        StepFrames(2);
        return popup;
    }

    // Stays empty until the popup is accepted, which is how a cancelled or dataless popup is told
    // apart. A test that opens the popup twice has to reset it in between.
    std::optional<std::pair<SortFilterDataPtr, bool>> accepted;
    QList<std::pair<int, bool>> customChanges;
};

/// Cards sorted two ways and filtered by finish; packs with their own sorts and a filter left on.
SortFilterDataPtr CardsAndPacks() {
    auto data = std::make_shared<SortFilterData>();
    // The flag marks the category, sort or filter that starts out chosen: here category 1 with
    // sort 10.
    data->AddCategory(1, "Cards", true, {}, {});
    data->Categories()[0]->AddSort(10, "Newest", true);
    data->Categories()[0]->AddSort(11, "Oldest", false);
    // Both finishes share the filter key 20 and differ in their sub key, 0 or 1.
    data->Categories()[0]->AddFilter(20, 0, "Gold", false);
    data->Categories()[0]->AddFilter(20, 1, "Ruby", false);
    data->AddCategory(2, "Packs", false, {}, {});
    data->Categories()[1]->AddSort(30, "Top rated", false);
    // The active sort is deliberately the second one, and the filter below is on. Only then can a
    // test see that choosing this category resets it to sort 30 with no filters.
    data->Categories()[1]->AddSort(31, "Cheapest", true);
    data->Categories()[1]->AddFilter(40, 0, "Unopened", true);
    return data;
}

/// One category, three filters.
SortFilterDataPtr Finishes(bool allowAllOff) {
    // No category is added by hand; the sorts and filters go straight onto the data. Ruby, sub key
    // 1, is the one filter that starts on.
    auto data = std::make_shared<SortFilterData>();
    data->AddSort(10, "Newest", true);
    data->AddFilter(20, 0, "Gold", false);
    data->AddFilter(20, 1, "Ruby", true);
    data->AddFilter(20, 2, "Silver", false);
    data->SetAllowFiltersSwitchOff(allowAllOff);
    return data;
}

TEST_F(SortFilterPopupTest, ChoosingACategoryResetsItsSortAndFiltersAndLeavesTheCallersDataAlone) {
    Open();
    const SortFilterDataPtr data = CardsAndPacks();
    OpenOn(data);
    WaitFor("Gold");
    Screenshot("popups/sort-filter");
    EXPECT_TRUE(Sees(Locator::Term("Popups/SORT_FILTER_CATEGORY")));
    // These two choices belong to Cards and must not reach the result once Packs is chosen.
    Tap("Oldest");
    Tap("Gold");

    Tap("Packs");
    StepFrames(2);
    EXPECT_TRUE(Sees("Top rated"));
    EXPECT_FALSE(Sees("Gold")) << "the filters are the new category's";
    Screenshot("popups/sort-filter-packs");
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("Top rated");

    ASSERT_TRUE(accepted);
    const auto& [chosen, unchanged] = *accepted;
    EXPECT_FALSE(unchanged);
    EXPECT_EQ(chosen->GetCategoryKey(), 2);
    EXPECT_EQ(chosen->GetSortKey(), 30) << "a newly chosen category starts on its first sort";
    EXPECT_TRUE(chosen->GetFilterKeys().isEmpty()) << "and with its filters off";
    EXPECT_EQ(data->GetCategoryKey(), 1);
    EXPECT_EQ(data->GetSortKey(), 10);
    EXPECT_TRUE(data->GetFilterKeys().isEmpty());
    // Unopened was switched off in the popup's copy, yet it is still on in the caller's data, so
    // the copy cannot share its filter objects with the original.
    EXPECT_EQ(data->Categories()[1]->Filters[0]->Active, true);
}

TEST_F(SortFilterPopupTest, OnlyBlocksWithAChoiceShowAndAChangeUndoneCountsAsNone) {
    Open();
    const SortFilterDataPtr data = Finishes(true);
    data->SetCustomBlockTitle("Show");
    data->AddCustomOption(1, "Duplicates only", false, false, {});
    OpenOn(data);
    WaitFor("Silver");
    EXPECT_FALSE(Sees(Locator::Term("Popups/SORT_FILTER_NOTHING")));
    EXPECT_FALSE(Sees(Locator::Term("Popups/SORT_FILTER_CATEGORY")));
    EXPECT_FALSE(Sees(Locator::Term("Popups/SORT_FILTER_SORT"))) << "one sort is no choice";
    EXPECT_FALSE(Sees("Duplicates only")) << "nor is one custom option";
    Tap("Gold");
    // The second tap undoes the first, so the data matches its opening state and is reported as
    // unchanged.
    Tap("Gold");
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("Silver");
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(accepted->second);
    EXPECT_NE(accepted->first, data) << "the caller gets the working copy";

    // Clears the first answer; otherwise the check after the back key would find the old one.
    accepted.reset();
    OpenOn(data);
    WaitFor("Silver");
    Tap("Silver");
    PressBack();
    WaitUntilGone("Silver");
    EXPECT_EQ(Heard(), "cancelled");
    EXPECT_FALSE(accepted);
    // Silver was ticked before the back key, but cancelling drops the working copy and leaves only
    // Ruby on.
    EXPECT_EQ(data->GetFilterSubKeys(), QList<int>{1});
}

TEST_F(SortFilterPopupTest, FiltersThatMayNotAllBeOffMoveOnToTheNextOne) {
    Open();
    OpenOn(Finishes(false));
    WaitFor("Silver");
    // Ruby is the only filter on and at least one has to stay on, so switching it off moves the
    // choice to the next in line: from sub key 1 to 2, Silver.
    Tap("Ruby");
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("Silver");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->first->GetFilterSubKeys(), QList<int>{2});
    EXPECT_FALSE(accepted->second);
}

TEST_F(SortFilterPopupTest, CustomOptionsReportEachChangeAndClearingStartsOver) {
    Open();
    const SortFilterDataPtr data = CardsAndPacks();
    data->SetCustomBlockTitle("Include");
    data->AddCustomOption(1, "Duplicates", false, false, {});
    data->AddCustomOption(2, "Locked cards", true, false, {});
    const Ref<SortFilterPopup> popup = OpenOn(data);
    WaitFor("Gold");
    // Moves away from the opening category, so that clearing has a category to restore as well as
    // the options.
    Tap("Packs");
    ScrollTo("Locked cards", "Choices");
    EXPECT_TRUE(Sees("Include"));
    Tap("Duplicates");
    Tap("Locked cards");
    // Changes are reported by position, not by key: the options with keys 1 and 2 arrive as 0 and
    // 1.
    EXPECT_EQ(customChanges, (QList<std::pair<int, bool>>{{0, true}, {1, false}}));
    EXPECT_EQ(popup->CurrentData()->GetCustomOptionKeys().size(), 1);

    // Clearing returns to category 1 and sort 10, but it switches custom options off instead of
    // restoring them: Locked cards began on and ends up off.
    popup->Clear();
    StepFrames(2);
    ScrollTo("Gold", "Choices", Direction::Down);
    const SortFilterDataPtr& cleared = popup->CurrentData();
    EXPECT_EQ(cleared->GetCategoryKey(), 1);
    EXPECT_EQ(cleared->GetSortKey(), 10);
    EXPECT_TRUE(cleared->GetCustomOptionKeys().isEmpty());
    EXPECT_TRUE(Sees("Gold"));
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("Gold");
    ASSERT_TRUE(accepted);
    // Category, sort and filters are back where they started, so the lost option is the one
    // difference that makes this answer a change.
    EXPECT_FALSE(accepted->second) << "the custom option that was on is off";
}

TEST_F(SortFilterPopupTest, WithoutDataThePopupOnlyCloses) {
    Open();
    // Null data must still open a popup, which says that there is nothing to choose. Accepting it
    // closes it without calling either callback.
    OpenOn(nullptr);
    WaitFor(Locator::Term("Popups/SORT_FILTER_NOTHING"));
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone(Locator::Term("Common/SORT_FILTER"));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(Heard(), "");
}

TEST_F(SortFilterPopupTest, TheListScreensPortOpensThePopup) {
    Open();
    // The port is a hook that has to be filled by the time the popup scene is open; list screens
    // open the popup through it without the manager.
    ASSERT_TRUE(SortFilter::SortFilterPopups::Show);
    const SortFilterDataPtr data = Finishes(true);
    // A local flag, separate from the fixture's list of the same name. It turns true only if the
    // answer is a change and holds both Ruby, on from the start, and Silver.
    bool heard = false;
    const SortFilter::SortFilterPopups::Accept accept(
        Lifetime::Forever(), [&](const SortFilterDataPtr& chosen, bool unchanged) {
            heard = !unchanged && chosen->GetFilterSubKeys() == QList<int>{1, 2};
        });
    SortFilter::SortFilterPopups::Show(data, accept);
    WaitFor("Silver");
    Tap("Silver");
    Tap(Locator::Term("Common/Ok"));
    WaitUntilGone("Silver");
    EXPECT_TRUE(heard);
}

} // namespace
} // namespace Vexlin::Testing
