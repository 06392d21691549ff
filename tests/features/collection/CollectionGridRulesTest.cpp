/*
 * Pins the collection grid's rules: the names for quick scrolling, the changes of sorting or
 * options that call for a refresh, the loading overlay, and the keys that tell screens apart.
 * Three of the tests call static functions of CollectionController with plain values. The overlay
 * test builds a scene instead, with a LoadingManager in place before the grid.
 */
#include "features/collection/presentation/CollectionController.h"

#include "tests/support/engine/EngineTest.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Testing {
namespace {

using Collection::CollectionController;
using SortFilter::SortFilterData;

class CollectionGridRules : public EngineTest {};

TEST_F(CollectionGridRules, QuickScrollNamesGuardShortServerText) {
    // A year's short name is its last two characters, so 2021 gives 21, while text of two
    // characters or none passes unchanged. The key matches in either case. The id rows without an
    // override give empty names, and an override replaces both names.
    const struct {
        const char* key;
        const char* value;
        const char* override;
        const char* name;
        const char* shortName;
    } cases[] = {
        {"year", "2021", "", "2021", "21"},
        {"YEAR", "21", "", "21", "21"},
        {"year", "", "", "", ""},
        {"parallel_id", "unknown", "", "", ""},
        {"affiliation_id", "x", "", "", ""},
        {"parallel_id", "gold", "Everything", "Everything", "Everything"},
    };
    for (const auto& sample : cases) {
        const PreviewNodeData node =
            CollectionController::NodeDataFor(sample.key, sample.value, sample.override);
        EXPECT_EQ(node.Name, sample.name) << sample.key << " " << sample.value;
        EXPECT_EQ(node.ShortName, sample.shortName) << sample.key << " " << sample.value;
    }
}

TEST_F(CollectionGridRules, OnlyAFlagsSwitchAloneSkipsTheRefresh) {
    SortFilterData old;
    old.AddSort(0, "Newest", true);
    const auto tagsOn = old.Clone<SortFilterData>();
    tagsOn->AddCustomOption(0, "Show tags", true, false, "");
    const auto modeOn = old.Clone<SortFilterData>();
    // Unlike the tags option, this one carries MY_WISHLIST, and adding it does call for a refresh.
    modeOn->AddCustomOption(1, "Wish list", true, false, "MY_WISHLIST");
    const auto otherSort = old.Clone<SortFilterData>();
    otherSort->AddSort(1, "Name", true);
    otherSort->SetSortIndex(1);

    // Having no earlier data, or getting the same data again, also means a refresh. Adding the
    // tags option and taking it away both skip it, so the rule holds in either direction.
    EXPECT_TRUE(CollectionController::NeedsRefreshing(nullptr, old));
    EXPECT_TRUE(CollectionController::NeedsRefreshing(&old, old));
    EXPECT_FALSE(CollectionController::NeedsRefreshing(&old, *tagsOn));
    EXPECT_FALSE(CollectionController::NeedsRefreshing(tagsOn.get(), old));
    EXPECT_TRUE(CollectionController::NeedsRefreshing(&old, *modeOn));
    EXPECT_TRUE(CollectionController::NeedsRefreshing(&old, *otherSort));
}

TEST_F(CollectionGridRules, AGridWithoutItsOwnOverlayAsksForOneOverItsHolderOnce) {
    Instantiate<LoadingManager>("LoadingScene {}");
    const Ref<SceneObject> holder = Instantiate(R"(Item {
        width: 1080; height: 1600
        CollectionGridTemplate { anchors.fill: parent; controller.loadingScreen: null }
    })");
    StepFrames(1);
    const Ref<CollectionController> grid = holder->GetComponentInChildren<CollectionController>();
    ASSERT_TRUE(grid);
    // Counts just the holder's direct, active children, so an overlay placed inside the grid
    // itself would not be found. The second call to show the screen must leave this at 1.
    const auto overlays = [&] {
        int shown = 0;
        for (const Ref<SceneObject>& child : holder->Children()) {
            shown += child->Name() == "AreaLoading" && child->IsActive() ? 1 : 0;
        }
        return shown;
    };
    grid->ShowLoadingScreen();
    grid->ShowLoadingScreen();
    EXPECT_EQ(overlays(), 1) << "one overlay, over what holds the grid";
}

TEST_F(CollectionGridRules, ScreenKeysSeparateFeatures) {
    EXPECT_EQ(CollectionController::GetScreenTypeKey("MY_COLLECTION", ""), "MY_COLLECTION");
    // The feature goes in front and the screen in brackets, so the same screen opened for trade
    // has a key of its own.
    EXPECT_EQ(CollectionController::GetScreenTypeKey("MY_COLLECTION", "trade"), "trade[MY_COLLECTION]");
    EXPECT_EQ(CollectionController::RetainedCategoryKey("MY_COLLECTION"), "BinderCategory:MY_COLLECTION");
}

} // namespace
} // namespace Vexlin::Testing
