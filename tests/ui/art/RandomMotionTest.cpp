/*
 * Checks components that move things by themselves: a bar graph driven at random, a steady spinner
 * and a slide-in. The graph cannot be compared with exact values, so its layout is checked once,
 * its range after each frame and its resting value after Stop. The spinner and the slide are
 * predictable and are compared with positions worked out from rate and elapsed time.
 */
#include "ui/art/RandomMotion.h"
#include "engine/geometry/RectTransform.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class RandomMotionTest : public EngineTest {};

TEST_F(RandomMotionTest, AGraphBuildsCentredBarsWithTwinsAndKeepsThemInRange) {
    const Ref<GraphRandomizer> graph = Instantiate<GraphRandomizer>(R"(SceneObject { GraphRandomizer {
        count: 3; spacing: 10; startValue: 0.5; minMaxValue: Qt.vector2d(0.2, 1); vertical: true
        momentumAcceleration: 4; momentumThreshold: 0.2; targetChange: 3; playOnAwake: true
        barTemplate: Item { width: 8; height: 100 } } })");
    ASSERT_EQ(graph->Bars().size(), 3);
    // Three bars spaced by 10 are centred on 0, so their offsets run from -(3 - 1) / 2 × 10 = -10
    // up to 10.
    const std::vector<std::pair<QString, float>> expected{{"Bar1", -10}, {"Bar2", 0}, {"Bar3", 10}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(graph->Bars()[index].Transform->Object()->Name(), expected[index].first);
        EXPECT_EQ(graph->InverseBars()[index].Transform->Object()->Name(), "Inverse" + expected[index].first);
        EXPECT_FLOAT_EQ(graph->Bars()[index].Transform->AnchoredPosition().x, expected[index].second);
    }
    // The limits are checked after each frame, because a bar that overshot and came back would
    // pass a single check at the end. The twins are mirrored by a negative scale, which swaps
    // their limits.
    for (int frame = 0; frame < 300; ++frame) {
        StepFrames(1);
        for (const GraphRandomizer::BarData& bar : graph->Bars()) {
            ASSERT_GE(bar.Transform->LocalScale().y, 0.2F);
            ASSERT_LE(bar.Transform->LocalScale().y, 1.0F);
        }
        for (const GraphRandomizer::BarData& bar : graph->InverseBars()) {
            ASSERT_GE(bar.Transform->LocalScale().y, -1.0F);
            ASSERT_LE(bar.Transform->LocalScale().y, -0.2F);
        }
    }
    graph->Stop();
    EXPECT_FLOAT_EQ(graph->Bars()[0].Transform->LocalScale().y, 0.5F);
    EXPECT_FLOAT_EQ(graph->InverseBars()[0].Transform->LocalScale().y, -0.5F);
}

TEST_F(RandomMotionTest, ASpinnerTurnsAtItsRateAndASlideComesInFromItsSide) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Item { objectName: "Spinner"; RectSpinner { rotationTime: 90 } }
        Item { objectName: "Slider"; x: 50; width: 200; height: 40; SlideInAnimation { side: SlideInAnimation.Left; duration: 0.5 } } })");
    const Ref<RectTransform> slider = RectTransform::Of(root->Find("Slider"));
    // Read before the first frame, while the slider still reports its resting place.
    const float home = slider->LocalPosition().x;
    StepFrames(1);
    // Sliding 200 units in half a second takes 30 frames, so the first frame may already have
    // covered about 6.7 units.
    EXPECT_NEAR(slider->LocalPosition().x, home - 200, 200.0 / 30 + 1e-3)
        << "it shows first a width to the left";
    StepTime(1s);
    // The rate is 90 degrees a second and the turn is negative. One frame plus one second gives 61
    // / 60 × 90 = 91.5.
    EXPECT_NEAR(RectTransform::Of(root->Find("Spinner"))->LocalEulerAngles().z, -91.5, 2);
    EXPECT_FLOAT_EQ(slider->LocalPosition().x, home);
}

} // namespace
} // namespace Vexlin::Testing
