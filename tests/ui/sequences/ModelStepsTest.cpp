/*
 * Checks sequence steps that are fed with data: a meter that counts up, a step that binds a model
 * to property fields, and a colour blend. Init hands a step its data and usually sets the first
 * picture, Execute starts it and returns a task, and the test then moves time by hand or ends the
 * step with Iterate, for a tap, or Cancel. HeldField keeps a field loading until the test
 * completes its release, which makes the order of loading and playing visible.
 */
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/sequences/HeldField.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"
#include "ui/sequences/SequenceActionColorSetterTransition.h"
#include "ui/sequences/SequenceActionMeterProgress.h"
#include "ui/sequences/SequenceActionPropertyFieldEvaluator.h"

namespace Vexlin::Testing {
namespace {

// The markup names these keys as strings, as in key: "Title", so a rename here has to be made
// there too.
enum class RewardKey { Title, Count };

class RewardModel : public Fields::PropertyFieldModel<RewardKey> {
public:
    // Title gives the text, and any other key gives 250, the number the counter has to end on.
    Value GetPropertyFieldValue(RewardKey key) const override {
        return key == RewardKey::Title ? Value(title) : Value(250);
    }

    QString title = "Gold pack";
};

class ModelStepsTest : public EngineTest {
protected:
    QString TextOf(const Ref<SceneObject>& root, const QString& name) {
        return root->Find(name)->GetComponent<TextItem>()->Text();
    }
};

TEST_F(ModelStepsTest, AMeterFillsFromThePreviousCountToTheCurrentOne) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Text { id: count; objectName: "Count" }
        Text { id: percent; objectName: "Percent" }
        ComplexMeter { id: meter; count: count; percentComplete: percent }
        SequenceActionMeterProgress { meter: meter; time: 1; waitOnComplete: true } })");
    const Ref<SequenceActionMeterProgress> step = root->GetComponent<SequenceActionMeterProgress>();
    // Init alone already shows the previous count: 4 of 10 is 40.0%.
    step->Init({.Total = 10, .Current = 7, .Previous = 4});
    EXPECT_EQ(TextOf(root, "Count"), "4 / 10");
    EXPECT_EQ(TextOf(root, "Percent"), "40.0% complete");

    const Task<bool> run = step->Execute();
    StepTime(0.5s);
    EXPECT_EQ(TextOf(root, "Count"), "5 / 10") << "4 + floor(1.5)";
    // The first tap takes the count straight to 7, but waitOnComplete keeps the step open. After a
    // frame, in which it can pass from filling to waiting, the second tap releases it.
    EXPECT_TRUE(step->Iterate());
    EXPECT_EQ(TextOf(root, "Count"), "7 / 10");
    EXPECT_EQ(TextOf(root, "Percent"), "70.0% complete");
    StepFrames(1);
    EXPECT_TRUE(step->Iterate());
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());

    // A total of zero has no share to compute, and the meter must show 0.0% for it.
    step->Init({.Total = 0, .Current = 0, .Previous = 0});
    EXPECT_EQ(TextOf(root, "Percent"), "0.0% complete");
}

TEST_F(ModelStepsTest, AMeterWithoutATimeOrAProgressFinishesAtOnce) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        Text { id: count; objectName: "Count"; text: "untouched" }
        ComplexMeter { id: meter; count: count }
        SequenceActionMeterProgress { meter: meter; time: 0 } })");
    const Ref<SequenceActionMeterProgress> step = root->GetComponent<SequenceActionMeterProgress>();
    // Init has not been called, so the step has no progress to show. It ends with true, and
    // neither the run nor the cancel may touch the text.
    EXPECT_TRUE(Await(step->Execute()));
    step->Cancel();
    EXPECT_EQ(TextOf(root, "Count"), "untouched");

    step->Init({.Total = 3, .Current = 3, .Previous = 1});
    // With a time of 0 the final count stands as soon as Execute returns, while the task is given
    // a frame to complete.
    const Task<bool> run = step->Execute();
    EXPECT_EQ(TextOf(root, "Count"), "3 / 3");
    StepFrames(1);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(ModelStepsTest, AModelBoundStepShowsItsModelAtInitAndThenPlays) {
    // The count step has two roles here: it is the child that the evaluator step plays, and the
    // target of the "Count" field. That is how the model's 250 reaches the counter.
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        SequenceActionPropertyFieldEvaluator { propertyEvaluator: group; action: count }
        PropertyFieldEvaluatorGroup { id: group }
        HeldField { key: "Title" }
        SequenceActionIncrementCountPropertyField { key: "Count"; actionTransition: count }
        SequenceActionIncrementCountTransition { id: count; duration: 0.5; textField: counter }
        Text { id: counter; objectName: "Counter" } })");
    const Ref<SequenceActionPropertyFieldEvaluator> step =
        root->GetComponent<SequenceActionPropertyFieldEvaluator>();
    const Ref<HeldField> title = root->GetComponent<HeldField>();
    // The title field is held, so this task stays open and the step counts as loading until the
    // release below.
    const Task<TaskOutcome> init = step->Init(std::make_shared<RewardModel>());
    EXPECT_EQ(title->shown, "Gold pack");
    EXPECT_TRUE(step->Iterate()) << "a tap while loading is swallowed";

    title->release.TrySetResult(TaskOutcome::Failure("no title"));
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_EQ(init.Result().error, "no title");
    // The count stands ready at its start value, although the field beside it failed and Init
    // reports that error.
    EXPECT_EQ(TextOf(root, "Counter"), "0");

    const Task<bool> run = step->Execute();
    StepTime(1s);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(TextOf(root, "Counter"), "250") << "a failed field does not hold the child up";
}

TEST_F(ModelStepsTest, ADeferredStepShowsItsModelWhenItRunsAndACancelSkipsItsChild) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        SequenceActionPropertyFieldEvaluator { propertyEvaluator: group; action: count; evaluateOnExecute: true }
        PropertyFieldEvaluatorGroup { id: group }
        HeldField { key: "Title" }
        SequenceActionIncrementCountTransition { id: count; duration: 0.5 } })");
    const Ref<SequenceActionPropertyFieldEvaluator> step =
        root->GetComponent<SequenceActionPropertyFieldEvaluator>();
    const Ref<HeldField> title = root->GetComponent<HeldField>();
    // With evaluateOnExecute, Init does not touch the fields. It succeeds at once although the
    // title field is still held, and the empty text proves that it was not asked.
    EXPECT_TRUE(Await(step->Init(std::make_shared<RewardModel>())).success);
    EXPECT_EQ(title->shown, "");

    const Task<bool> run = step->Execute();
    EXPECT_EQ(title->shown, "Gold pack");
    // The cancel arrives while the field is still loading. No time is stepped after the release,
    // so a child played for its 0.5 seconds would leave the run open and fail the next check.
    step->Cancel();
    title->release.TrySetResult(TaskOutcome::Success());
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
}

TEST_F(ModelStepsTest, AModelBoundStepWithoutAGroupOrAChildIsValidInBothModes) {
    for (const bool deferred : {false, true}) {
        // The markup sets neither propertyEvaluator nor action. Both modes have to pass through
        // Init, Execute and Cleanup all the same.
        const Ref<SequenceActionPropertyFieldEvaluator> step =
            Instantiate<SequenceActionPropertyFieldEvaluator>(
                QString("SceneObject { SequenceActionPropertyFieldEvaluator { evaluateOnExecute: %1 } }")
                    .arg(deferred ? "true" : "false"));
        EXPECT_EQ(Await(step->Init(std::make_shared<RewardModel>())), TaskOutcome::Success()) << deferred;
        const Task<bool> run = step->Execute();
        StepFrames(1);
        ASSERT_TRUE(run.IsCompleted()) << deferred;
        EXPECT_TRUE(run.Result());
        EXPECT_FALSE(step->Iterate()) << "nothing loads, so a tap is not swallowed";
        step->Cleanup();
    }
}

TEST_F(ModelStepsTest, AColourBlendStartsFromTheColoursAtInit) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        property QtObject setterObject: setter
        Image { id: badge; objectName: "Badge"; color: "#000000" }
        SequenceActionColorSetterTransition { duration: 1 }
        ColorPropertyFieldSetter { id: setter; graphics: [badge] } })");
    const Ref<SequenceActionColorSetterTransition> blend =
        root->GetComponent<SequenceActionColorSetterTransition>();
    const Ref<Image> badge = root->Find("Badge")->GetComponent<Image>();
    // The root exposes the setter as a property, because Init takes plain pointers to setters. The
    // cast gives null for any other type, which the assertion below catches before the pointer is
    // used.
    auto* setter = qobject_cast<Fields::ColorPropertyFieldSetter*>(
        root->Item()->property("setterObject").value<QObject*>());
    ASSERT_TRUE(setter);
    blend->Init(Color(1, 1, 1), {setter});
    // The change to blue after Init is what tells the two starts apart. Halfway to white, the blue
    // channel is 0.5 when the blend starts from the black seen at Init, but would be 1 when it
    // starts from blue. Red is 0.5 in both cases.
    badge->SetColor(Color(0, 0, 1));

    const Task<bool> run = blend->Execute();
    StepTime(0.5s);
    EXPECT_NEAR(badge->GetColor().r, 0.5, 0.05);
    EXPECT_NEAR(badge->GetColor().b, 0.5, 0.05) << "from the snapshot, not from the colour at the run";
    StepTime(0.6s);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(badge->GetColor(), Color::White());
}

} // namespace
} // namespace Vexlin::Testing
