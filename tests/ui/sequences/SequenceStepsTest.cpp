/*
 * Checks the building blocks of sequences: chains and groups that run children, a toggle, a
 * trigger and a skip button around them, and single steps that wait, count, resize or set a text.
 * Scenes come from markup, and ProbeStep is added in code where a test has to count runs or cause
 * an error. A step may be prepared with Init, is started by Execute and ends by time, by a tap
 * through Iterate or by Cancel; the result of Iterate tells whether the tap was used. The last
 * test stands apart and checks the easing curves.
 */
#include "engine/animation/Ease.h"
#include "engine/controls/Button.h"
#include "engine/geometry/RectTransform.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/sequences/SequenceActionChain.h"
#include "ui/sequences/SequenceActionDelay.h"
#include "ui/sequences/SequenceActionGroup.h"
#include "ui/sequences/SequenceActionIncrementCountTransition.h"
#include "ui/sequences/SequenceActionRectSize.h"
#include "ui/sequences/SequenceActionTextSetter.h"
#include "ui/sequences/SequenceActionToggle.h"
#include "ui/sequences/SequenceActionTrigger.h"

namespace Vexlin::Testing {
namespace {

/// A step that fails, or counts its runs and cancels, for trees built in code.
class ProbeStep : public SequenceAction {
public:
    using SequenceAction::SequenceAction;

    // Set this before a run to make it throw; otherwise the run yields the result below.
    bool fails = false;
    bool result = true;
    int runs = 0;
    int cancels = 0;

protected:
    Task<bool> ExecuteInternal() override {
        // Counted before the throw, so a failing run shows in the number too. The body is a
        // coroutine, so the exception goes into its task and does not leave the call.
        ++runs;
        if (fails) {
            throw std::runtime_error("broken step");
        }
        co_return result;
    }
    void CancelInternal() override { ++cancels; }
};

class SequenceStepsTest : public EngineTest {
protected:
    // The text becomes the body of the root object, so it may hold components and child objects
    // side by side.
    Ref<SceneObject> Build(const QString& qml) { return Instantiate("SceneObject { " + qml + " }"); }

    template <class T = SequenceAction>
    Ref<T> Step(const Ref<SceneObject>& root, const QString& name) {
        // The name may be a path, such as "Chain/Counter". T picks the component when an object
        // carries more than one.
        return root->Find(name)->GetComponent<T>();
    }

    QString TextOf(const Ref<SceneObject>& root, const QString& name) {
        return root->Find(name)->GetComponent<TextItem>()->Text();
    }

    Ref<ProbeStep> Probe(const Ref<SceneObject>& root, bool result = true) {
        // Each probe gets an object of its own under the root. The tests hand it to a chain with
        // SetActions.
        const Ref<ProbeStep> probe = SceneObject::Create("Probe", root)->AddComponent<ProbeStep>();
        probe->result = result;
        return probe;
    }
};

TEST_F(SequenceStepsTest, AChainIgnoresATapInItsDelayThenCompletesACountAndWaitsForTheLastTap) {
    const Ref<SceneObject> root = Build(R"(
        Text { id: countText; objectName: "Count" }
        SceneObject {
            objectName: "Chain"
            SequenceActionChain { actions: [delay, count, hold] }
            SceneObject { SequenceActionDelay { id: delay; time: 1 } }
            SceneObject {
                objectName: "Counter"
                SequenceActionIncrementCountTransition {
                    id: count; duration: 2; ease: Ease.BackOut; textField: countText
                }
            }
            SceneObject { SequenceAction { id: hold; waitOnComplete: true } }
        })");
    const Ref<SequenceActionChain> chain = Step<SequenceActionChain>(root, "Chain");
    // Sets the target of 250 before the chain runs and puts the start value into the text.
    Step<SequenceActionIncrementCountTransition>(root, "Chain/Counter")->Init(250);
    EXPECT_EQ(TextOf(root, "Count"), "0");

    const Task<bool> run = chain->Execute();
    StepTime(0.5s);
    // The tap counts as used although it changes nothing. At 0.9 seconds the delay of one second
    // is still running, so the count has not begun.
    EXPECT_TRUE(chain->Iterate());
    StepTime(0.4s);
    EXPECT_EQ(TextOf(root, "Count"), "0") << "a tap does not shorten a delay";

    // Now at 1.4 seconds, about 0.4 into the count's 2 seconds. The next tap goes to the count and
    // writes its end value within the call.
    StepTime(0.5s);
    EXPECT_NE(TextOf(root, "Count"), "250");
    EXPECT_TRUE(chain->Iterate());
    EXPECT_EQ(TextOf(root, "Count"), "250");
    // Gives the chain time to go on to its last child, which has no work of its own and only waits
    // for a tap.
    StepFrames(2);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FALSE(chain->FinishedExecuting());

    // This tap releases the last child, and the chain completes within the same call, without
    // another frame.
    EXPECT_TRUE(chain->Iterate());
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_TRUE(chain->FinishedExecuting());
    EXPECT_FALSE(chain->Iterate()) << "the finished chain has nothing to do with a tap";
}

TEST_F(SequenceStepsTest, CancellingAChainLandsEveryChildInItsEndStateAndStartsNoMore) {
    const Ref<SceneObject> root = Build(R"(
        SceneObject { id: badge; objectName: "Badge" }
        Text { id: titleText; objectName: "Title" }
        SceneObject {
            objectName: "Chain"
            SequenceActionChain {}
            SequenceActionDelay { id: wait; time: 5 }
            SequenceActionObjectVisibility { id: reveal; objects: [badge] }
            SequenceActionTextSetter { id: title; textField: titleText }
        })");
    const Ref<SceneObject> chainObject = root->Find("Chain");
    const Ref<SequenceActionChain> chain = chainObject->GetComponent<SequenceActionChain>();
    // The false result of this probe is what makes the whole chain's result false later on.
    const Ref<ProbeStep> first = Probe(root, false);
    const Ref<ProbeStep> last = Probe(root);
    // The chain is itself a SequenceAction on this object and comes first in the list, so the
    // delay, the visibility and the text steps are at 1 to 3. Reordering the markup would shift
    // these numbers.
    const QList<Ref<SequenceAction>> steps = chainObject->GetComponents<SequenceAction>();
    chain->SetActions({first, steps[1], steps[2], steps[3], last});
    chainObject->GetComponent<SequenceActionTextSetter>()->SetTarget("Gold pack");
    EXPECT_FALSE(root->Find("Badge")->IsActive()) << "it starts hidden, to be shown";

    const Task<bool> run = chain->Execute();
    // One second is well inside the delay of five, so the badge and title steps have not started
    // when the cancel comes. They must reach their end states all the same.
    StepTime(1s);
    chain->Cancel();
    StepFrames(1);

    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.Result()) << "the AND of the children that ran";
    EXPECT_TRUE(root->Find("Badge")->IsActive());
    EXPECT_EQ(TextOf(root, "Title"), "Gold pack");
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(last->runs, 0);
    // The cancel reaches the probes although one had already finished and the other never began.
    EXPECT_EQ(first->cancels + last->cancels, 2);

    // A cancel before a run has no effect on it.
    last->Cancel();
    EXPECT_TRUE(Await(last->Execute()));
    EXPECT_EQ(last->runs, 1);
}

TEST_F(SequenceStepsTest, ChainsRunEveryChildAndFailWithTheFirstError) {
    const Ref<SceneObject> root = Build("SequenceActionChain {}");
    const Ref<SequenceActionChain> chain = root->GetComponent<SequenceActionChain>();
    EXPECT_TRUE(Await(chain->Execute())) << "without children";

    const Ref<ProbeStep> failing = Probe(root, false);
    const Ref<ProbeStep> after = Probe(root);
    // The false result comes from the middle child, so the run of the last one shows whether the
    // chain went on.
    chain->SetActions({Probe(root), failing, after});
    EXPECT_FALSE(Await(chain->Execute()));
    EXPECT_EQ(after->runs, 1) << "a false result does not stop the chain";

    // From here the middle probe throws where it returned false before. The problem is announced
    // before the run that raises it.
    failing->fails = true;
    ExpectProblem("broken step");
    const Task<bool> run = chain->Execute();
    StepFrames(1);
    EXPECT_TRUE(run.IsFaulted());
    // Still the one run from before: an exception stops the chain at the failing child, where a
    // false result did not.
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(chain->FinishedExecuting());
}

TEST_F(SequenceStepsTest, ATapEitherGoesToTheRunningChildOrSkipsTheWholeChain) {
    for (const bool skipAll : {false, true}) {
        const Ref<SceneObject> root = Build(QString(R"(
            SequenceActionChain { skipAllOnIterate: %1; actions: [first, second] }
            SequenceActionDelay { id: first; time: 3 }
            SequenceActionDelay { id: second; time: 3 })")
                                                .arg(skipAll ? "true" : "false"));
        const Ref<SequenceActionChain> chain = root->GetComponent<SequenceActionChain>();
        const Task<bool> run = chain->Execute();
        StepTime(0.5s);
        // Without skipAllOnIterate the tap goes to the first delay, which ignores it, so at one
        // second the chain still has most of its 3 + 3 seconds ahead. With it, the same tap ends
        // both delays.
        EXPECT_TRUE(chain->Iterate());
        StepTime(0.5s);
        EXPECT_EQ(run.IsCompleted(), skipAll);
        if (skipAll) {
            EXPECT_FALSE(chain->Iterate()) << "a tap after the end goes to the base";
        }
    }
}

TEST_F(SequenceStepsTest, OneTapReleasesEveryWaitingChildOfAGroup) {
    const Ref<SceneObject> root = Build(R"(
        SequenceActionGroup { actions: [a, b, slow] }
        SequenceAction { id: a; waitOnComplete: true }
        SequenceAction { id: b; waitOnComplete: true }
        SequenceActionDelay { id: slow; time: 10 })");
    const Ref<SequenceActionGroup> group = root->GetComponent<SequenceActionGroup>();
    const Task<bool> run = group->Execute();
    StepFrames(2);
    EXPECT_FALSE(run.IsCompleted());

    // All three children are running at this point. The group ends although its delay has almost
    // ten seconds left, whereas a delay in a chain runs on after a tap.
    EXPECT_TRUE(group->Iterate());
    StepFrames(1);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_FALSE(group->Iterate());
}

TEST_F(SequenceStepsTest, AToggleThatIsOffFinishesAtOnceAndLeavesItsChildAlone) {
    const Ref<SceneObject> root = Build(R"(
        SequenceActionToggle { isActive: false; action: child }
        SequenceActionDelay { id: child; time: 5; waitOnComplete: true })");
    const Ref<SequenceActionToggle> toggle = root->GetComponent<SequenceActionToggle>();
    const Ref<SequenceActionDelay> child = root->GetComponent<SequenceActionDelay>();
    // Switched off, the toggle reports success without starting its child. The tap, the cancel and
    // the cleanup are not passed on either, which the child's own state proves.
    EXPECT_TRUE(Await(toggle->Execute()));
    EXPECT_FALSE(toggle->Iterate());
    toggle->Cancel();
    toggle->Cleanup();
    EXPECT_FALSE(child->IsCancelled());

    toggle->SetIsActive(true);
    const Task<bool> run = toggle->Execute();
    StepTime(1s);
    // The child is one second into its five and would also wait for a tap afterwards. The cancel
    // has to end both the delay and that wait.
    toggle->Cancel();
    StepFrames(1);
    EXPECT_TRUE(run.IsCompleted()) << "a cancelled child does not wait to be released";
}

TEST_F(SequenceStepsTest, TheSkipButtonCancelsItsStepAndTheTriggerCallsItsOwner) {
    const Ref<SceneObject> root = Build(R"(
        SequenceActionChain { actions: [call, wait] }
        SequenceActionTrigger { id: call }
        SequenceAction { id: wait; waitOnComplete: true }
        Button { objectName: "Skip"; SequenceActionSkipButton { action: wait } })");
    int calls = 0;
    // The callback holds a reference to the local counter, so it must not be called after this
    // test has returned.
    root->GetComponent<SequenceActionTrigger>()->SetCallback({Lifetime::Forever(), [&] { ++calls; }});
    const Task<bool> run = root->GetComponent<SequenceActionChain>()->Execute();
    StepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(run.IsCompleted());

    // Raising the event stands in for a click. The cancelled step is the last child, so the chain
    // completes within the call, and its result is still true.
    root->Find("Skip")->GetComponent<Button>()->Clicked.Raise();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
}

TEST_F(SequenceStepsTest, TransitionsLandOnTheirEndValueHoweverTheyEnd) {
    const Ref<SceneObject> root = Build(R"(
        Text { id: countText; objectName: "Count" }
        SequenceActionIncrementCountTransition {
            duration: 1; decimalCount: 1; ease: Ease.BackOut; textField: countText
        })");
    const Ref<SequenceActionIncrementCountTransition> count =
        root->GetComponent<SequenceActionIncrementCountTransition>();
    // With decimalCount 1 even the start value is written with one decimal.
    count->Init(1234.5F);
    EXPECT_EQ(TextOf(root, "Count"), "0.0");

    Task<bool> run = count->Execute();
    float highest = 0;
    // Steps one frame at a time because the overshoot lies between start and end, and larger steps
    // could miss it.
    while (!run.IsCompleted()) {
        StepFrames(1);
        // The grouping comma has to go before the conversion, since toFloat does not read
        // "1,234.5" and would return 0.
        highest = std::max(highest, TextOf(root, "Count").remove(',').toFloat());
    }
    EXPECT_GT(highest, 1234.5F) << "the back curve overshoots";
    EXPECT_EQ(TextOf(root, "Count"), "1,234.5");

    // The same step takes a new target and runs again, and this time a tap ends it early. The text
    // is final within the call, while the task is given one more frame.
    count->Init(80);
    run = count->Execute();
    StepTime(0.3s);
    EXPECT_TRUE(count->Iterate());
    EXPECT_EQ(TextOf(root, "Count"), "80.0");
    EXPECT_FALSE(count->Iterate());
    StepFrames(1);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(SequenceStepsTest, ASizeStepResizesOnlyTheAxesItWasGiven) {
    const Ref<SceneObject> root = Build(R"(
        Item { id: bar; objectName: "Bar"; width: 100; height: 10 }
        SequenceActionRectSize { rect: bar; time: 0.5 })");
    const Ref<SequenceActionRectSize> size = root->GetComponent<SequenceActionRectSize>();
    const Ref<RectTransform> bar = RectTransform::Of(root->Find("Bar"));
    // Only the height gets a start and an end, 10 to 60. The width is never set and has to stay at
    // 100.
    size->SetSizeY(10, 60);
    const Task<bool> run = size->Execute();
    StepTime(0.25s);
    EXPECT_GT(bar->Height(), 10);
    EXPECT_LT(bar->Height(), 60);
    // 0.75 seconds in all, past the step's 0.5, so the height must stand exactly on its end value.
    StepTime(0.5s);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(bar->Size(), Vector2(100, 60));

    // Cleanup drops the sizes that were set, so the next run has nothing to change and ends at
    // once.
    size->Cleanup();
    EXPECT_TRUE(Await(size->Execute())) << "without sizes it does nothing";
    EXPECT_EQ(bar->Size(), Vector2(100, 60));
}

TEST_F(SequenceStepsTest, ATextSetterWithoutATextLeavesTheOldOne) {
    const Ref<SceneObject> root = Build(R"(
        Text { id: titleText; objectName: "Title"; text: "Before" }
        SequenceActionTextSetter { textField: titleText })");
    const Ref<SequenceActionTextSetter> setter = root->GetComponent<SequenceActionTextSetter>();
    // No text has been given yet, so neither the run nor the cancel may clear what the field
    // shows.
    EXPECT_TRUE(Await(setter->Execute()));
    setter->Cancel();
    EXPECT_EQ(TextOf(root, "Title"), "Before");
    // Init with a text writes it straight away, without a run.
    setter->Init("Shown now");
    EXPECT_EQ(TextOf(root, "Title"), "Shown now");
}

TEST(Ease, CurvesStartAtZeroEndAtOneAndOvershootWhereTheyShould) {
    // The range takes in -1 and 13, which the table below expects to behave as a straight line:
    // 0.3 gives 0.3.
    for (int type = -1; type <= 13; ++type) {
        EXPECT_FLOAT_EQ(Ease::Get(0, Ease::Type(type)), 0) << type;
        EXPECT_FLOAT_EQ(Ease::Get(1, Ease::Type(type)), 1) << type;
    }
    // The two back curves mirror each other: 1 - 1.0876975 = -0.0876975. The quadratic one gives 2
    // * 0.25 * 0.25 = 0.125 in its first half and 1 - 0.125 = 0.875 at the matching point of the
    // second.
    const std::vector<std::tuple<Ease::Type, float, float>> points{
        {Ease::Type::BackOut, 0.5F, 1.0876975F},
        {Ease::Type::BackIn, 0.5F, -0.0876975F},
        {Ease::Type::QuadraticInOut, 0.25F, 0.125F},
        {Ease::Type::QuadraticInOut, 0.75F, 0.875F},
        {Ease::Type(13), 0.3F, 0.3F},
        {Ease::Type(-1), 0.3F, 0.3F}};
    for (const auto& [type, value, expected] : points) {
        EXPECT_NEAR(Ease::Get(value, type), expected, 1e-6) << int(type) << " at " << value;
    }
}

} // namespace
} // namespace Vexlin::Testing
