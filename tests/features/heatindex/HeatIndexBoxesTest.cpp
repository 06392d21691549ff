/*
 * Feeds heat values to a HeatIndex with four boxes and checks how many light up and in which
 * colour. The boxes are siblings of the item that holds the component, so the test collects their
 * fills from that item's parent and reads them in order.
 */
#include "engine/controls/Graphic.h"
#include "features/heatindex/presentation/HeatIndex.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using HeatIndexBoxesTest = ToolkitTest;

TEST_F(HeatIndexBoxesTest, TheTierBeforeTheDashFillsThatManyBoxesInItsColour) {
    Show(R"(Row {
        Item {
            objectName: "Heat"
            HeatIndex {
                heatBoxes: [b0, b1, b2, b3]
                heatColors: ["#111111", "#222222", "#333333", "#444444"]
            }
        }
        Item { id: b0; width: 8; height: 8; RawImage { objectName: "Fill"; anchors.fill: parent } }
        Item { id: b1; width: 8; height: 8; RawImage { objectName: "Fill"; anchors.fill: parent } }
        Item { id: b2; width: 8; height: 8; RawImage { objectName: "Fill"; anchors.fill: parent } }
        Item { id: b3; width: 8; height: 8; RawImage { objectName: "Fill"; anchors.fill: parent } }
    })");
    const Ref<HeatIndex::HeatIndex> heat = Named<HeatIndex::HeatIndex>("Heat");
    ASSERT_TRUE(heat);
    QList<Ref<Graphic>> fills;
    for (const Ref<SceneObject>& box : root->FindDescendant("Heat")->Parent()->Children()) {
        // The holder of the component is among these children too, but has no Fill and is passed
        // over.
        if (const Ref<SceneObject> fill = box->Find("Fill")) {
            fills.append(fill->GetComponent<Graphic>());
        }
    }
    ASSERT_EQ(fills.size(), 4);
    const auto lit = [&] {
        QString shown;
        for (const Ref<Graphic>& fill : fills) {
            shown += fill->IsEnabled() ? "#" : ".";
        }
        return shown;
    };

    // The tier is the number before the first dash, and a lower tier fills more boxes: 2-warm
    // lights 4 - 2 + 1 = 3 of them in the third colour. Tier 5, an empty value and text before the
    // dash light none.
    const struct {
        QString heat;
        QString shown;
        QString color;
    } cases[] = {{"1", "####", "#444444"}, {"2-warm", "###.", "#333333"},
                 {"3", "##..", "#222222"}, {"4-x-y", "#...", "#111111"},
                 {"5", "....", ""},        {"", "....", ""},
                 {"heat-1", "....", ""}};
    // One component takes all values in turn, so each must also switch off what the one before it
    // lit.
    for (const auto& sample : cases) {
        heat->SetValue(sample.heat);
        EXPECT_EQ(lit(), sample.shown) << sample.heat.toStdString();
        if (!sample.color.isEmpty()) {
            EXPECT_EQ(QColor(fills[0]->GetColor()).name(), sample.color) << sample.heat.toStdString();
        }
    }
}

} // namespace
} // namespace Vexlin::Testing
