/*
 * Checks steps that play something: one runs a director set's timeline, to its end or to a named
 * event, and one plays an animation clip. The tests look at the step's task and at the playback
 * separately, because a step may end while its timeline runs on. DirectorStep replaces the root
 * with each call, and Director() looks in the current one.
 */
#include "engine/animation/Animator.h"
#include "engine/timeline/TimelineDirector.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/directors/DirectorSet.h"
#include "ui/sequences/SequenceActionAnimation.h"
#include "ui/sequences/SequenceActionDirectorSet.h"

namespace Vexlin::Testing {
namespace {

class PlaybackStepsTest : public EngineTest {
protected:
    /// A three-second timeline with the event "reveal" at one second.
    Ref<SequenceActionDirectorSet> DirectorStep(const QString& fields) {
        // The fields are pasted into the step's markup, and an empty string gives a step without
        // an event key. The scene stays in root because the tests reach the director and the set
        // through it.
        root = Instantiate(R"(SceneObject {
            TimelineDirector { minimumDuration: 3 }
            DirectorSet { id: set; timelineEvents: DirectorTimelineEvent { key: "reveal"; time: 1 } }
            SequenceActionDirectorSet { directorSet: set; )" +
                           fields + "} }");
        return root->GetComponent<SequenceActionDirectorSet>();
    }

    Ref<TimelineDirector> Director() const { return root->GetComponent<TimelineDirector>(); }

    Ref<SceneObject> root;
};

TEST_F(PlaybackStepsTest, AKeyedDirectorStepEndsAtItsEventWhileTheTimelinePlaysOn) {
    const Ref<SequenceActionDirectorSet> step = DirectorStep(R"(timelineEventKey: "reveal")");
    const Task<bool> run = step->Execute();
    // 0.9 and 1.1 seconds enclose the event at one second. The timeline lasts three, so it is
    // still playing when the step is done.
    StepTime(0.9s);
    EXPECT_FALSE(run.IsCompleted());
    StepTime(0.2s);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_TRUE(Director()->IsPlaying());

    // With a reset, the timeline stops where the step ends.
    const Ref<SequenceActionDirectorSet> resetting =
        DirectorStep(R"(timelineEventKey: "reveal"; resetOnComplete: true)");
    const Task<bool> second = resetting->Execute();
    StepTime(1.1s);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(Director()->IsPlaying());
    EXPECT_EQ(Director()->Time(), 0);
}

TEST_F(PlaybackStepsTest, ATapMovesTheTimelineToTheEventAndACancelToTheEnd) {
    const Ref<SequenceActionDirectorSet> step = DirectorStep(R"(timelineEventKey: "reveal")");
    Task<bool> run = step->Execute();
    StepTime(0.2s);
    // The tap comes at 0.2 seconds and moves the timeline to the event at 1, not to its end at 3,
    // which is why it goes on playing.
    EXPECT_TRUE(step->Iterate());
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(Director()->IsPlaying());
    EXPECT_NEAR(Director()->Time(), 1, 0.05);
    EXPECT_FALSE(step->Iterate()) << "the second tap goes to the base";

    // The same step runs a second time. A cancel, unlike the tap, finishes the whole timeline, so
    // nothing is left playing.
    run = step->Execute();
    StepTime(0.2s);
    step->Cancel();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(root->GetComponent<DirectorSet>()->IsComplete());
    EXPECT_FALSE(Director()->IsPlaying());
}

TEST_F(PlaybackStepsTest, AKeyedStepEndsWhenTheTimelineDoesAndWhenItIsCleanedUp) {
    // The event lies past the last sample: the timeline's end still ends the step.
    const Ref<SequenceActionDirectorSet> late = DirectorStep(R"(timelineEventKey: "never")");
    const Task<bool> run = late->Execute();
    // The set has no event with this key, so only the end of the timeline can finish the step. 3.2
    // seconds is just past its three.
    StepTime(3.2s);
    EXPECT_TRUE(run.IsCompleted());

    const Ref<SequenceActionDirectorSet> step = DirectorStep(R"(timelineEventKey: "reveal")");
    const Task<bool> cleaned = step->Execute();
    StepTime(0.2s);
    // At 0.2 seconds neither the event nor the end has come. Cleanup has to complete the task
    // itself, or whoever awaits it would wait on.
    step->Cleanup();
    EXPECT_TRUE(cleaned.IsCompleted());
}

TEST_F(PlaybackStepsTest, ADirectorStepCancelledBeforeItsTimelineStartsEndsWithFalse) {
    const Ref<SequenceActionDirectorSet> step = DirectorStep("");
    // A disabled set does not start its timeline, so the cancel finds nothing to bring to an end,
    // and the step reports false.
    root->GetComponent<DirectorSet>()->SetEnabled(false);
    const Task<bool> run = step->Execute();
    step->Cancel();
    StepFrames(1);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.Result());
}

TEST_F(PlaybackStepsTest, AnAnimationStepWaitsForItsObjectAndATapJumpsToTheLastFrame) {
    const Ref<SceneObject> scene = Instantiate(R"(SceneObject {
        SceneObject {
            id: box; objectName: "Box"; visible: false
            Animator { id: animator; AnimationClip { name: "Pop"; duration: 2; opacity: [0, 1] } }
        }
        SequenceActionAnimation { animator: animator; animationName: "Pop" } })");
    const Ref<SequenceActionAnimation> step = scene->GetComponent<SequenceActionAnimation>();
    const Ref<SceneObject> box = scene->Find("Box");
    const Task<bool> run = step->Execute();
    // This second must not count towards the clip. On a straight ramp, 0.5 of 2 seconds gives an
    // opacity of 0.25, while 1.5 seconds would give 0.75 and fail the check below 0.5.
    StepTime(1s);
    EXPECT_FALSE(run.IsCompleted()) << "it waits while its object is hidden";

    box->SetActive(true);
    StepTime(0.5s);
    EXPECT_LT(box->Item()->opacity(), 0.5);
    EXPECT_TRUE(step->Iterate());
    // The tap is taken at once, but the last frame's opacity and the end of the task are read only
    // after the next frames.
    StepFrames(2);
    EXPECT_EQ(box->Item()->opacity(), 1);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(step->Iterate());
}

} // namespace
} // namespace Vexlin::Testing
