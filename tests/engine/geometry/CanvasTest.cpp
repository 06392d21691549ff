/*
 * Holds back the drawing of canvases whose sort order lies between two bounds, then releases it,
 * and reads Qt Quick's private culled flag at both moments to see which canvases are drawn. The
 * flag is shared with others who cull items, so the test also includes canvases that must stay
 * hidden after the release.
 */
#include "engine/geometry/Canvas.h"
#include "tests/support/engine/EngineTest.h"

#include <private/qquickitem_p.h>

namespace Vexlin::Testing {
namespace {

struct CanvasHold : EngineTest {
    // The hold belongs to Canvas as a whole, so it is released here even when an assertion ends
    // the test early.
    ~CanvasHold() override { Canvas::ReleaseDrawing(); }

    static bool Drawn(const Ref<Canvas>& canvas) { return !QQuickItemPrivate::get(canvas.Get())->culled; }
};

TEST_F(CanvasHold, HidesTheOutermostCanvasesOfItsOrdersUntilReleasedAndLeavesTheRestAsTheyWere) {
    const Ref<Canvas> splash = Instantiate<Canvas>("Canvas { sortOrder: -100 }");
    const Ref<Canvas> screen = Instantiate<Canvas>("Canvas { sortOrder: 5; Canvas { sortOrder: 900 } }");
    const Ref<Canvas> inner = Resolve<Canvas>(screen->findChildren<Canvas*>().value(0));
    const Ref<Canvas> popup = Instantiate<Canvas>("Canvas { sortOrder: 700 }");
    const Ref<Canvas> disabled = Instantiate<Canvas>("Canvas { sortOrder: 10; canvasEnabled: false }");
    // Culled by someone else, such as a scroll view that it lies outside of.
    const Ref<Canvas> culled = Instantiate<Canvas>("Canvas { sortOrder: 800 }");
    QQuickItemPrivate::get(culled.Get())->setCulled(true);
    ASSERT_TRUE(inner);

    // Both bounds are left out: splash at -100 and popup at 700 go on being drawn, while 5, 0 and
    // the 20 that risen drops to are held.
    Canvas::HoldDrawingBetween(-100, 700);
    const Ref<Canvas> madeMeanwhile = Instantiate<Canvas>("Canvas { sortOrder: 0 }");
    const Ref<Canvas> risen = Instantiate<Canvas>("Canvas { sortOrder: 750 }");
    risen->SetSortOrder(20);
    EXPECT_TRUE(Canvas::HoldsDrawing());
    EXPECT_EQ((std::vector{Drawn(splash), Drawn(screen), Drawn(inner), Drawn(popup), Drawn(disabled),
                           Drawn(culled), Drawn(madeMeanwhile), Drawn(risen)}),
              (std::vector{true, false, true, true, false, false, false, false}));
    // What a held canvas holds does not show, to a test's eyes either.
    EXPECT_FALSE(Canvas::IsShown(inner.Get()));
    EXPECT_TRUE(Canvas::IsShown(popup.Get()));

    Canvas::ReleaseDrawing();
    EXPECT_FALSE(Canvas::HoldsDrawing());
    EXPECT_EQ((std::vector{Drawn(splash), Drawn(screen), Drawn(inner), Drawn(popup), Drawn(disabled),
                           Drawn(culled), Drawn(madeMeanwhile), Drawn(risen)}),
              (std::vector{true, true, true, true, false, false, true, true}));
    EXPECT_TRUE(Canvas::IsShown(inner.Get()));
}

} // namespace
} // namespace Vexlin::Testing
