/*
 * Checks the drum-like picker, both in how its rows look and in how it spins. The fixture has the
 * wheel laid out at item 10 of 20 and stepped for two frames before a test begins. Appearance is
 * tested by handing a row its distance from the centre directly, and motion by dragging and
 * flinging until the wheel is idle.
 */
#include "ui/scroll/WheelPicker.h"

#include "engine/geometry/RectTransform.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

/// A drum of rows 156 high in a viewport 780 high, with twenty items.
class WheelPickerTest : public ToolkitTest {
protected:
    WheelPickerTest() {
        Show(R"(WheelPickerTemplate { objectName: "wheel"; anchors.centerIn: parent })");
        wheel = Named("wheel")->GetComponentInChildren<WheelPickerScrollView>();
        wheel->Init(20, 10, false, false);
        StepFrames(2);
    }

    Ref<WheelPickerCell> Cell(int offset) const {
        return wheel->GetCellByOffset(offset).As<WheelPickerCell>();
    }
    Ref<TextItem> TextOf(int offset) const { return Cell(offset)->GetComponentInChildren<TextItem>(); }

    void Settle() {
        ASSERT_TRUE(StepUntil([this] { return wheel->GetDragState() == SnapScrollView::DragState::Idle; }));
    }

    Ref<WheelPickerScrollView> wheel;
};

TEST_F(WheelPickerTest, RowsShrinkAndFadeWithTheirDistanceFromTheCentre) {
    // A distance of 3 still counts as the centre: the row keeps its full size and opacity.
    Cell(0)->SetCellAppearance(3);
    EXPECT_FLOAT_EQ(RectTransform::Of(TextOf(0))->LocalScale().y, 1);
    EXPECT_FLOAT_EQ(TextOf(0)->GetColor().a, 1);

    // The edge of the viewport, 390 for a height of 780. There a row is down to a fifth in scale
    // and opacity, and its text is drawn in towards the centre by 0.5 * 0.8 * 0.8 * 390 = 124.8.
    const float half = RectTransform::Of(wheel)->Size().y / 2;
    Cell(1)->SetCellAppearance(half);
    EXPECT_NEAR(RectTransform::Of(TextOf(1))->LocalScale().y, 0.2F, 1e-4);
    EXPECT_NEAR(TextOf(1)->GetColor().a, 0.2F, 1e-4);
    EXPECT_NEAR(RectTransform::Of(TextOf(1))->AnchoredPosition().y, -0.5F * 0.8F * 0.8F * half, 1e-2);

    Cell(1)->SetIsDisabled(true);
    // Disabling changes the colour and not the opacity, which still follows the distance and is
    // full at 0.
    Cell(1)->SetCellAppearance(0);
    EXPECT_NEAR(TextOf(1)->GetColor().r, 0.5F, 1e-4);
    EXPECT_FLOAT_EQ(TextOf(1)->GetColor().a, 1);
}

TEST_F(WheelPickerTest, TheCentreRowIsDrawnWholeOnItsLine) {
    // The rows wake after the wheel has laid them out; the centre one must not keep the look of the place it
    // woke at, squashed and pulled off the centre line.
    const Ref<TextItem> centre = TextOf(0);
    EXPECT_FLOAT_EQ(RectTransform::Of(centre)->LocalScale().y, 1);
    EXPECT_FLOAT_EQ(RectTransform::Of(centre)->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(centre->GetColor().a, 1);
}

TEST_F(WheelPickerTest, AShortDragSnapsBackAndAFlickSpinsNoFasterThanTheLimit) {
    const Vector2 centre = Hands::CentreOf(wheel->Object());
    // A drag of 6 is far less than half a row, 78.
    hands.Drag(centre, centre + Vector2(0, 6), 3);
    Settle();
    EXPECT_EQ(wheel->CurrentCell()->Index(), 10);

    float fastest = 0;
    float last = RectTransform::Of(wheel->CurrentCell())->AnchoredPosition().y;
    hands.Fling(centre + Vector2(0, -250), centre + Vector2(0, 250), 3);
    while (wheel->GetDragState() != SnapScrollView::DragState::Idle) {
        StepFrames();
        const float now = RectTransform::Of(wheel->CurrentCell())->AnchoredPosition().y;
        // Only the free spin is measured, not the frames in which the wheel is held or snaps to a
        // row.
        if (wheel->GetDragState() == SnapScrollView::DragState::Released) {
            fastest = std::max(fastest, std::abs(now - last));
        }
        last = now;
    }
    EXPECT_NE(wheel->CurrentCell()->Index(), 10);
    // When the centre moves on, the place read is that of another row. A row at 70 that moves 50
    // reaches 120, the next one is then at 120 - 156 = -36, and the reading jumps by 106.
    EXPECT_LE(fastest, 50.0F + 156.0F)
        << "a step is at most the spin limit, plus a row when the centre moves on";
    EXPECT_NEAR(RectTransform::Of(wheel->CurrentCell())->AnchoredPosition().y, 0, 1e-3);
}

} // namespace
} // namespace Vexlin::Testing
