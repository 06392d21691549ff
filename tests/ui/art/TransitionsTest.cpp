/*
 * Checks timed transitions and the controllers that play them. Init turns the start, fill and end
 * data into keys on a time line, and Process shows the value for a given time, so most values can
 * be checked without running frames. The point tracer uses the same keys to move along a path. The
 * controllers run on the frame loop, so bounce, stop and repeat delay are tested by stepping time.
 */
#include "engine/controls/Image.h"
#include "engine/geometry/RectTransform.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/art/TransitionController.h"
#include "ui/art/TransitionTimeline.h"

namespace Vexlin::Testing {
namespace {

class TransitionsTest : public EngineTest {};

TEST_F(TransitionsTest, KeysAreLaidOutStartFillEndAndShowTheirEasedValues) {
    const Ref<GraphicAlphaTransition> fade = Instantiate<GraphicAlphaTransition>(R"(SceneObject {
        Image { id: image }
        GraphicAlphaTransition {
            graphic: image
            defaultData: FloatTransitionData { value: 0.1 }
            startData: [FloatTransitionData { time: 0.5; value: 1 }, FloatTransitionData { time: 0.25; value: 0.5 }]
            fillData: [FloatTransitionData { time: 0.5; value: 0.2; easeType: Ease.BackOut }, FloatTransitionData { time: 0.5; value: 0.8 }]
            endData: [FloatTransitionData { time: 1; value: 0 }]
        } })");
    fade->Init(5);
    // Start keys take 0.5 and 0.25 seconds and the end key takes the last 1 of 5. The fill keys
    // share the remaining 3.25 by their weights of 0.5 each, which gives 1.625 apiece.
    const std::vector<std::pair<float, float>> expected{
        {0, 0.5F}, {0.5F, 0.75F}, {0.75F, 2.375F}, {2.375F, 4}, {4, 5}};
    ASSERT_EQ(fade->Keys().size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_FLOAT_EQ(fade->Keys()[index].StartTime, expected[index].first);
        EXPECT_FLOAT_EQ(fade->Keys()[index].EndTime, expected[index].second);
    }
    const Ref<Graphic> image = fade->Object()->GetComponentInChildren<Graphic>();
    EXPECT_NEAR(image->GetColor().a, 0.1, 1e-5) << "time 0 shows the default at once";
    // Halfway through the first key, from the default 0.1 to 1: 0.1 + 0.9 × 0.5 = 0.55.
    fade->Process(0.25F);
    EXPECT_NEAR(image->GetColor().a, 0.55, 1e-5);
    // This lies about 77 percent into the key from 0.5 down to 0.2, where BackOut has already run
    // past its target. Unclamped, the alpha would dip below 0.2.
    fade->Process(2);
    EXPECT_GE(image->GetColor().a, 0.2 - 1e-5) << "an overshooting curve stops at the key's value";
    // Times past the last key show its value, and times before 0 show the default.
    fade->Process(9);
    EXPECT_NEAR(image->GetColor().a, 0, 1e-5);
    fade->Process(-1);
    EXPECT_NEAR(image->GetColor().a, 0.1, 1e-5);
}

TEST_F(TransitionsTest, ATracerStepsAlongItsPathAndFacesAlongIt) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Item { id: mover; objectName: "Mover" }
        Item { id: p0; x: 0; y: 0 }
        Item { id: p1; objectName: "P1" }
        Item { id: p2; objectName: "P2" }
        PointTracerTransition {
            rectTransform: mover; points: [p0, p1, p2]; steps: 4; cornerAngleInfluence: 0
            defaultData: FloatTransitionData {}
            fillData: [FloatTransitionData { time: 1; value: 1 }]
        } })");
    const Ref<PointTracerTransition> tracer = root->GetComponent<PointTracerTransition>();
    const Ref<RectTransform> mover = RectTransform::Of(root->Find("Mover"));
    // The corners are set as local positions, the same coordinates the checks read from the mover.
    RectTransform::Of(root->Find("P1"))->SetLocalPosition({0, 100});
    RectTransform::Of(root->Find("P2"))->SetLocalPosition({-100, 100});
    tracer->Init(false);
    ASSERT_FLOAT_EQ(tracer->TotalTime(), 200) << "two hundred units at one a second";

    // Four steps move the mover in quarters of the path. A value of 0.3 lands on 0.25, which is 50
    // of 200 units, and 0.8 lands on 0.75, which is 50 units into the second leg. 1.2 is held at
    // the end. Heading 0 faces up the first leg and 90 faces left along the second.
    const std::vector<std::tuple<float, Vector2, float>> cases{
        {0.1F, {0, 0}, 0}, {0.3F, {0, 50}, 0}, {0.8F, {-50, 100}, 90}, {1.2F, {-100, 100}, 90}};
    for (const auto& [value, position, heading] : cases) {
        // Process takes seconds, so the fraction is scaled by the total time.
        tracer->Process(value * 200);
        EXPECT_NEAR(mover->LocalPosition().x, position.x, 1e-3) << value;
        EXPECT_NEAR(mover->LocalPosition().y, position.y, 1e-3) << value;
        EXPECT_NEAR(mover->LocalEulerAngles().z, heading, 1e-3) << value;
    }
}

TEST_F(TransitionsTest, ABouncingTracerTurnsBackAtItsEndButStopsWhenStopped) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Item { id: mover; objectName: "Mover" }
        Item { id: p0 }
        Item { id: p1; x: 100 }
        PointTracerTransition { id: tracer; rectTransform: mover; points: [p0, p1]; speed: 100; defaultData: FloatTransitionData {}
            fillData: [FloatTransitionData { time: 1; value: 1 }] }
        PointTracerTransitionController { transition: tracer; bounce: true } })");
    const Ref<PointTracerTransitionController> controller =
        root->GetComponent<PointTracerTransitionController>();
    controller->Play(false);
    // The path of 100 units at speed 100 takes one second, so without the bounce it would be over
    // by now.
    StepTime(1.1s);
    EXPECT_TRUE(controller->IsPlaying()) << "it turned back";
    // A stop must not be treated like reaching the end, or the bounce would start it again.
    controller->Stop();
    StepFrames(2);
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(TransitionsTest, ARandomizedControllerPlaysEachOnceAndWaitsOutTheRepeatDelay) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Item { id: p0 } Item { id: p1; x: 100 }
        Item { id: a } Item { id: b }
        PointTracerTransition { id: ta; rectTransform: a; points: [p0, p1]; speed: 1000; defaultData: FloatTransitionData {} fillData: [FloatTransitionData { time: 1; value: 1 }] }
        PointTracerTransition { id: tb; rectTransform: b; points: [p0, p1]; speed: 1000; defaultData: FloatTransitionData {} fillData: [FloatTransitionData { time: 1; value: 1 }] }
        PointTracerTransitionController { id: ca; transition: ta }
        PointTracerTransitionController { id: cb; transition: tb }
        RandomizedTransitionController { transitionControllers: [ca, cb]; states: [false]; repeatDelay: 10; displayMinMax: Qt.vector2d(1, 1) } })");
    const QList<Ref<PointTracerTransitionController>> controllers =
        root->GetComponents<PointTracerTransitionController>();
    int plays = 0;
    // Nine seconds stay below the repeat delay of 10, so a second round would be a failure. The
    // count adds one for each frame a controller is playing: 100 units at speed 1000 last about 6
    // frames, so two runs come to about 12, well under the limit of 40.
    for (int frame = 0; frame < 9 * 60; ++frame) {
        StepFrames(1);
        for (const auto& controller : controllers) {
            plays += controller->IsPlaying() ? 1 : 0;
        }
    }
    EXPECT_GT(plays, 0);
    EXPECT_LT(plays, 2 * 20) << "two short runs within the first seconds, then none";
}

TEST_F(TransitionsTest, EmptyPathsStatesAndKeysOfNoLengthDoNothingOrLandAtOnce) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Image { id: image }
        GraphicAlphaTransition { graphic: image; defaultData: FloatTransitionData { value: 0.1 }
            fillData: [FloatTransitionData { time: 0; value: 0.6 }] }
        Item { id: mover; objectName: "Mover"; x: 30 }
        Item { id: p0; x: 80 }
        PointTracerTransition { id: lonely; rectTransform: mover; points: [p0]; defaultData: FloatTransitionData {}
            fillData: [FloatTransitionData { time: 1; value: 1 }] }
        PointTracerTransitionController { id: controller; transition: lonely }
        RandomizedTransitionController { transitionControllers: [controller]; states: []; displayMinMax: Qt.vector2d(1, 1) } })");
    const Ref<GraphicAlphaTransition> fade = root->GetComponent<GraphicAlphaTransition>();
    // Both the total time and the only fill weight are 0. The key must still land on its value,
    // and a division of 0 by 0 would show up here as not a number.
    fade->Init(0);
    fade->Process(0);
    EXPECT_NEAR(root->GetComponentInChildren<Graphic>()->GetColor().a, 0.6, 1e-5)
        << "a key of no length is reached";

    const Ref<RectTransform> mover = RectTransform::Of(root->Find("Mover"));
    const Vector2 before = mover->LocalPosition();
    const Ref<PointTracerTransition> tracer = root->GetComponent<PointTracerTransition>();
    tracer->Init(false);
    tracer->Process(0.5F);
    // The mover stays at its own x of 30 and does not jump to the lone point at 80.
    EXPECT_EQ(mover->LocalPosition(), before) << "one point is no path";

    // Three seconds outlast the display range of one second, so a play would have had time to come
    // due.
    StepTime(3s);
    EXPECT_FALSE(root->GetComponent<PointTracerTransitionController>()->IsPlaying()) << "no states, no plays";
}

} // namespace
} // namespace Vexlin::Testing
