#include "ui/sortfilter/SortFilterView.h"

#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using SortFilterBar = EngineTest;

// A bar laid out with only its marks still wakes, and tells an empty list from a search that found nothing.
TEST_F(SortFilterBar, ABarWithOnlyItsMarksShowsWhichEmptinessItIs) {
    const Ref<SceneObject> bar = Instantiate(R"(Item {
        Item { id: nothingYet; objectName: "NothingYet" }
        Item { id: nothingFound; objectName: "NothingFound" }
        SortFilterView { noItemsMarks: [nothingYet]; noResultsFoundMarks: [nothingFound] }
    })");
    const Ref<SortFilterView> view = bar->GetComponentInChildren<SortFilterView>();
    ASSERT_TRUE(view);
    StepFrames(1);
    EXPECT_TRUE(bar->FindDescendant("NothingYet")->IsActive());
    EXPECT_FALSE(bar->FindDescendant("NothingFound")->IsActive());
    view->SetIsFiltered(true, false, 4);
    view->SetFilterName("Rare");
    view->ClearSearch();
    EXPECT_FALSE(bar->FindDescendant("NothingYet")->IsActive());
    EXPECT_TRUE(bar->FindDescendant("NothingFound")->IsActive());
}

} // namespace
} // namespace Vexlin::Testing
