/*
 * Checks how arcade sequence steps start, finish and report back, first for the plain step and
 * then for the animator and prize-object steps. Each play receives shared sequence data, including
 * the reward id, and a completion callback that Played counts. Scenes are built from inline text,
 * and the tests look up steps in the order they are written there.
 */
#include "features/arcade/presentation/ArcadeSequenceStep.h"
#include "engine/animation/Animator.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Arcade;
using ArcadeSteps = EngineTest;

struct Played {
    ArcadeSequenceDataPtr data = std::make_shared<ArcadeSequenceData>();
    int completions = 0;

    // The callback captures this and is never cut off by a lifetime, so a Played has to stay alive
    // and in place until its step can no longer complete.
    OwnedCallback<> Counting() {
        return {Lifetime::Forever(), [this] { ++completions; }};
    }
};

TEST_F(ArcadeSteps, AStepEndsByItselfUnlessItWaitsAndEndsOncePerPlay) {
    const Ref<SceneObject> root = Instantiate(R"(Item {
        ArcadeSequenceStep { objectName: "quick" }
        ArcadeSequenceStep { objectName: "held"; disableAutoEnd: true } })");
    const QList<Ref<ArcadeSequenceStep>> steps = root->GetComponents<ArcadeSequenceStep>();
    ASSERT_EQ(steps.size(), 2);
    const Ref<ArcadeSequenceStep> quick = steps[0];
    const Ref<ArcadeSequenceStep> held = steps[1];
    Played played;

    // Completes inside its own play.
    quick->Play(played.data, played.Counting());
    // No frame has been stepped, so the completion must have run inside Play.
    EXPECT_EQ(played.completions, 1);
    EXPECT_FALSE(quick->IsWaiting());

    held->Play(played.data, played.Counting());
    EXPECT_TRUE(held->IsWaiting());
    EXPECT_EQ(played.completions, 1);
    // Played again while it waits, it starts over: only the newer completion runs.
    Played again;
    // Replaces the waiting play. The single End below then completes only this one, leaving the
    // first counter at 1.
    held->Play(again.data, again.Counting());
    held->End();
    EXPECT_EQ(played.completions, 1);
    EXPECT_EQ(again.completions, 1);

    // With nothing waiting, End only logs and completes nothing.
    ExpectProblem("END() is called before it starts.");
    held->End();
    EXPECT_EQ(again.completions, 1);
}

TEST_F(ArcadeSteps, AnAnimatorStepHandsOverThePrizeAndAnEventStepShowsItsObject) {
    const Ref<SceneObject> root = Instantiate(R"(Item {
        Animator { id: motion; property int prize: -1; AnimationClip { name: "Spin"; duration: 1 } }
        AnimatorArcadeSequenceStep { id: number; animator: motion; options: AnimatorArcadeSequenceStep.SetInt; animationName: "Prize" }
        AnimatorArcadeSequenceStep { id: state; animator: motion; animationName: "Spin" }
        RewardIdEventArcadeSequenceStep {
            property int heard: -1
            prizeObjects: [a, b, c]
            onSequence: (rewardId) => heard = rewardId
        }
        Item { id: a; objectName: "a" }
        Item { id: b; objectName: "b" }
        Item { id: c; objectName: "c" } })");
    Played played;
    // Differs from the -1 that both prize and heard start with, so a value of 2 proves it was
    // handed over.
    played.data->rewardId = 2;
    const auto animator = root->GetComponent<Animator>();
    const QList<Ref<AnimatorArcadeSequenceStep>> animated = root->GetComponents<AnimatorArcadeSequenceStep>();
    ASSERT_EQ(animated.size(), 2);
    // In SetInt mode animationName names the integer to set and not a state to play.
    animated[0]->Play(played.data, played.Counting());
    EXPECT_EQ(animator->GetInteger("Prize"), 2);
    animated[1]->Play(played.data, played.Counting());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Spin"));
    EXPECT_EQ(played.completions, 2);

    const auto event = root->GetComponent<RewardIdEventArcadeSequenceStep>();
    event->Play(played.data, played.Counting());
    EXPECT_EQ(event->property("heard").toInt(), 2);

    event->ShowSelectedPrizeObject(1);
    const QList<Ref<SceneObject>> objects = root->Children();
    // Joins the names of the active objects in child order, so b means that b alone is visible and
    // abc that all three are.
    auto shown = [&] {
        QString names;
        for (const Ref<SceneObject>& object : objects) {
            names += object->IsActive() ? object->Name() : QString();
        }
        return names;
    };
    EXPECT_EQ(shown(), "b");
    ExpectProblem("index is out of range on");
    // Valid indexes are 0 to 2. An index just past the end logs a problem and leaves the earlier
    // selection visible.
    event->ShowSelectedPrizeObject(3);
    EXPECT_EQ(shown(), "b");
    event->ShowAllPrizeObject(0.5F);
    // Half the 0.5 second delay has passed, so nothing changes yet; the next step brings the total
    // to 0.75 and shows all three.
    StepTime(0.25s);
    EXPECT_EQ(shown(), "b");
    StepTime(0.5s);
    EXPECT_EQ(shown(), "abc");
}

} // namespace
} // namespace Vexlin::Testing
