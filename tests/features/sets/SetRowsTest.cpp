/*
 * Builds small scenes from inline templates and checks that the set row and cell views cope when
 * optional parts are not assigned. Each test finds the view component, steps one frame, calls one
 * of its Init methods, and then reads the labels, the image fill or the loading flag.
 */
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "features/sets/data/SetModel.h"
#include "features/sets/presentation/detail/SetChildRows.h"
#include "features/sets/presentation/detail/SetCollectibleView.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/loading/LoadingManager.h"

#include "engine/records/Json.h"

namespace Vexlin::Testing {
namespace {

using namespace Sets;

// Rows whose templates leave out their optional parts still wake and show what they have.
using SetRows = EngineTest;

VariantModelPtr Variant(const char* json) {
    return std::make_shared<const VariantModel>(FromJson<VariantData>(json));
}

// Nothing is checked for null on the way, so the template must hold a text item with this
// objectName. The id in a template serves to wire parts to the view, not to find them here.
QString TextOf(const Ref<SceneObject>& row, const char* name) {
    return Resolve<TextItem>(row->FindDescendant(name).Get())->Text();
}

TEST_F(SetRows, AVariantRowWithoutAMeterComponentShowsTheCountItsOwnWay) {
    const Ref<SceneObject> row = Instantiate(R"(Item {
        Label { id: heading; objectName: "Heading" }
        Label { id: count; objectName: "Count" }
        Label { id: percent; objectName: "Percent" }
        Image { id: bar; objectName: "Bar" }
        SetVariantView { title: heading; completeCount: count; completePercent: percent; completeMeter: bar }
    })");
    const Ref<SetVariantView> view = row->GetComponentInChildren<SetVariantView>();
    ASSERT_TRUE(view);
    // One frame is stepped between building the row and Init, so that the view is awake before it
    // is filled.
    StepFrames(1);
    view->Init(Variant(R"({"id": "v", "name": "Gold", "total_collectibles": 8, "owned_collectibles": 2})"),
               {}, "Wave 1");
    EXPECT_EQ(TextOf(row, "Heading"), "Wave 1 - Gold");
    EXPECT_EQ(TextOf(row, "Count"), "2 / 8");
    // 2 of 8 is 25 percent. The text is searched for "25.0", which leaves the rest of its format
    // open, while the plain image used as the meter must be filled to exactly that share, 0.25.
    EXPECT_TRUE(TextOf(row, "Percent").contains("25.0")) << TextOf(row, "Percent").toStdString();
    EXPECT_FLOAT_EQ(Resolve<Image>(row->FindDescendant("Bar").Get())->FillAmount(), 0.25F);
}

TEST_F(SetRows, ALevelRowWithoutItsBadgeOrButtonStillShowsItsTitles) {
    const Ref<SceneObject> row = Instantiate(R"(Item {
        Label { id: heading; objectName: "Heading" }
        Label { id: about; objectName: "About" }
        SetLevelView { title: heading; description: about }
    })");
    const Ref<SetLevelView> view = row->GetComponentInChildren<SetLevelView>();
    ASSERT_TRUE(view);
    StepFrames(1);
    // The variant carries no description, so the second label must end up empty. The title only
    // has to contain something; its wording is not fixed here.
    view->Init(1, Variant(R"({"id": "v", "name": "Star", "sort_key": 2, "rarity": 2500})"), std::nullopt, {});
    EXPECT_FALSE(TextOf(row, "Heading").isEmpty());
    EXPECT_TRUE(TextOf(row, "About").isEmpty());
}

TEST_F(SetRows, ACardCellWithoutItsOwnLoadingIndicatorAsksForAnOverlayWhileItLoads) {
    // The loading manager has to exist before the cell starts loading, because the cell's template
    // assigns nothing but a title.
    Instantiate<LoadingManager>("LoadingScene {}");
    const Ref<SceneObject> cell = Instantiate(R"(Item {
        width: 200; height: 300
        Label { id: name }
        SetCollectibleView { title: name }
    })");
    const Ref<SetCollectibleView> view = cell->GetComponentInChildren<SetCollectibleView>();
    ASSERT_TRUE(view);
    StepFrames(1);
    view->InitAsLoading();
    EXPECT_TRUE(view->IsLoading());
    // Switching to the empty state must also end the loading begun above.
    view->InitAsEmpty();
    EXPECT_FALSE(view->IsLoading());
}

} // namespace
} // namespace Vexlin::Testing
