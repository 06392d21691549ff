#include "tests/support/engine/EngineTest.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

using LineupSlotViewTest = EngineTest;

TEST_F(LineupSlotViewTest, TheClearCrossGrowsALittleWithTheSlotAndNeverWithItself) {
    const Ref<SceneObject> slot = Instantiate("ContestLineupSlotTemplate {}");
    StepFrames();
    QQuickItem* panel = slot->FindDescendant("SlotClearPanel")->Item();
    const qreal initial = panel->width();
    const auto expected = [initial](qreal width) {
        return initial * std::clamp(1 + 0.1579 * (width / 120 - 1), 1.0, 1.26);
    };
    // Back and forth, each width gives the same cross, and a wide slot's cross stops growing.
    for (const qreal width : {200.0, 160.0, 200.0, 120.0, 200.0, 600.0}) {
        slot->Item()->setWidth(width);
        StepFrames();
        EXPECT_NEAR(panel->width(), expected(width), 0.01) << width;
        EXPECT_EQ(panel->height(), panel->width());
    }
    EXPECT_NEAR(panel->width(), initial * 1.26, 0.01);
}

} // namespace
} // namespace Vexlin::Testing
