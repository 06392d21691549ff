#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "features/store/presentation/counts/CollectibleCountItem.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/widgets/meters/ComplexMeter.h"

namespace Vexlin::Testing {
namespace {

using CountRowTest = EngineTest;

TEST_F(CountRowTest, ARowShowsItsCountsInTheirColourAndKeepsAWhiteSpaceTitle) {
    ShowWindow();
    const Ref<SceneObject> row = Instantiate("CollectibleCountItemTemplate { width: 1000 }");
    StepFrames();
    const Ref<Store::CollectibleCountItem> item = row->GetComponent<Store::CollectibleCountItem>();
    const Ref<TextItem> count = row->FindDescendant("RequirementCount")->GetComponent<TextItem>();
    const Ref<SceneObject> title = row->FindDescendant("RequirementTitle");

    item->Init(3, 5, QColor("#ff5555"), "");
    EXPECT_EQ(count->Text(), "3 / 5");
    EXPECT_EQ(QColor(count->GetColor()), QColor("#ff5555"));
    EXPECT_FALSE(title->IsActive());

    item->Init(5, 5, QColor("#55ff55"), "Gold cards");
    EXPECT_TRUE(title->IsActive());
    item->SetOptionalTitle("   ");
    EXPECT_EQ(title->GetComponent<TextItem>()->Text(), "Gold cards") << "white space alone changes nothing";

    item->SetParallelColor(QColor::fromRgbF(1, 0, 0, 0.2F));
    const Ref<Image> swatch = row->FindDescendant("ParallelSwatch")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(swatch->GetColor().a, 1);
    item->SetGenericText("Open any pack");
    Screenshot("store/count-row");

    item->Clear();
    EXPECT_EQ(count->Text(), " ");
    EXPECT_FALSE(SceneObject::Of(swatch)->IsActive());
}

} // namespace
} // namespace Vexlin::Testing
