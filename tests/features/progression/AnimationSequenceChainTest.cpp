/*
 * Runs an animation sequence chain against a small scene and checks which steps play, when the
 * next one starts and how often the completion callbacks are called. SetUp builds the scene, whose
 * clips push their names to a shared list as they are entered; the tests start a run, move the
 * clock on by hand and compare that list with their callback records. Both records are needed,
 * since a run can complete without playing a step, and a step can play without its run completing.
 */
#include "features/progression/presentation/sequences/ProgressionAnimationSequenceChain.h"

#include "engine/animation/Animator.h"
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Progression {
namespace {

using Step = ProgressionAnimationSequenceChain::Step;

/// Three half-second steps beside a chain. The second step's state calls its hand-over halfway, as an
/// animation event of a design may; each records when it starts.
class AnimationSequenceChainTest : public Testing::EngineTest {
protected:
    // A fades from 0.2 to 1 so that a pose left half played can be told from the default one. C
    // lasts no time, so a run that reaches it ends within frames. Only B carries playOnBonus.
    void SetUp() override {
        root = Instantiate<SceneObject>(R"(Item {
            property var started: []
            ProgressionAnimationSequenceChain { id: chain }
            Item { objectName: "A"
                ProgressionSequenceActionAnimator { animator: a; animationName: "Go"; toggleAnimatorOnPlay: true }
                Animator { id: a; AnimationClip { name: "Go"; duration: 0.5; opacity: [0.2, 1]
                    onEntered: started.push("A") } }
            }
            Item { objectName: "B"
                ProgressionSequenceActionAnimator { id: b; animator: bAnimator; animationName: "Go"; playOnBonus: true }
                Animator { id: bAnimator; AnimationClip { name: "Go"; duration: 0.5
                    onEntered: started.push("B")
                    AnimationEvent { at: 0.5; onReached: b.HandlePassedAnimationEvent() } } }
            }
            Item { objectName: "C"
                ProgressionSequenceActionAnimator { animator: c; animationName: "Go" }
                Animator { id: c; AnimationClip { name: "Go"; duration: 0; onEntered: started.push("C") } }
            }
        })");
        chain = root->GetComponent<ProgressionAnimationSequenceChain>();
        // The tests pick steps by index, so this order matters: 0 is A, 1 is B and 2 is C.
        for (const char* name : {"A", "B", "C"}) {
            steps.append(root->FindDescendant(name)->GetComponent<ProgressionSequenceActionAnimator>());
        }
    }

    QStringList Started() const { return root->Item()->property("started").toStringList(); }
    // The callback holds the caller's counter by reference under a lifetime that does not end, so
    // the counter must outlive the run.
    OwnedCallback<> Count(int& calls) {
        return {Lifetime::Forever(), [&calls] { ++calls; }};
    }

    Ref<SceneObject> root;
    Ref<ProgressionAnimationSequenceChain> chain;
    QList<Step> steps;
};

TEST_F(AnimationSequenceChainTest, PlaysEachStepToItsEndAndPassesOverInactiveOnes) {
    steps[1]->Object()->SetActive(false);
    int calls = 0;
    chain->Execute(steps, false, Count(calls));
    // 0.3 s falls inside A's 0.5 s. The next 0.4 s bring the clock to 0.7 s, past A's end but
    // short of the 1 s at which C would start if the chain waited out the inactive B.
    StepTime(0.3s);
    EXPECT_EQ(Started(), QStringList{"A"}) << "A half-second step still plays at 0.3 s.";
    StepTime(0.4s);
    EXPECT_EQ(Started(), (QStringList{"A", "C"}));
    StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(chain->IsRunning());
    StepTime(1s);
    EXPECT_EQ(calls, 1);

    // A run of inactive steps completes without playing any.
    for (const Step& step : steps) {
        step->Object()->SetActive(false);
    }
    // No frame is stepped after this call, so the callback must run inside Execute itself. The
    // counter goes on from the 1 of the first run, and the list keeps its two entries.
    chain->Execute(steps, false, Count(calls));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Started().size(), 2);
}

TEST_F(AnimationSequenceChainTest, ABonusRunSkipsStepsNotMarkedForItAndAnEventHandsOverEarly) {
    int calls = 0;
    chain->Execute(steps, true, Count(calls));
    StepFrames();
    EXPECT_EQ(Started(), QStringList{"B"}) << "Only B plays in bonus runs.";
    // B's event at its end hands over; its own wait then finds nothing to hand over, so C plays once.
    StepTime(1s);
    EXPECT_EQ(Started(), (QStringList{"B"})) << "C is not marked for bonus runs either.";
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationSequenceChainTest, ForceCompletingCallsTheCallbacksInOrderOnceAndResetsThePlayingStep) {
    QStringList order;
    // Here the steps and callbacks are queued first and Execute runs what is queued. The second
    // SetCallback adds to the first one and does not replace it.
    chain->AddActions(steps);
    chain->SetCallback({Lifetime::Forever(), [&order] { order += "first"; }});
    chain->SetCallback({Lifetime::Forever(), [&order] { order += "second"; }});
    chain->Execute(false);
    StepTime(0.25s);
    QQuickItem* const a = steps[0]->Object()->Item();
    // These bounds prove that A is caught in the middle of its fade; without them the opacity of 1
    // after ForceComplete would show nothing.
    ASSERT_GT(a->opacity(), 0.2);
    ASSERT_LT(a->opacity(), 1);

    chain->ForceComplete();
    EXPECT_EQ(order, (QStringList{"first", "second"}));
    EXPECT_EQ(a->opacity(), 1) << "The step is back in its default pose.";
    // Two seconds outlast the 0.25 s left of A and the half second of B, so a step that still went
    // on would show up in the list.
    StepTime(2s);
    EXPECT_EQ(Started(), QStringList{"A"}) << "The rest never plays, nor does A's late hand-over.";
    EXPECT_EQ(order.size(), 2);
}

TEST_F(AnimationSequenceChainTest, ALateHandOverOfACancelledRunLeavesTheNextRunAlone) {
    int first = 0;
    chain->Execute({steps[0]}, false, Count(first));
    // A has 0.4 s left when it is cancelled, so its end would fall inside the second run. The
    // check at 0.65 s of that run lies past both A's old end and B's own.
    StepTime(0.1s);
    chain->Cancel();
    // A new run starts at once; its step hands over halfway through its half second.
    int second = 0;
    chain->Execute({steps[1]}, false, Count(second));
    StepTime(0.15s);
    EXPECT_EQ(second, 0);
    StepTime(0.5s);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AnimationSequenceChainTest, ACallbackThatStartsTheNextRunKeepsItsCallbackForThatRun) {
    QStringList order;
    // C has no duration, so both runs fit in 0.5 s. The inner Execute is called while the first
    // run is still delivering its callback; if the chain cleared its callbacks after calling them
    // and not before, the second one would be lost.
    chain->Execute({steps[2]}, false, {Lifetime::Forever(), [&] {
                                           order += "first run";
                                           chain->Execute({steps[2]}, false, {Lifetime::Forever(), [&] {
                                                                                  order += "second run";
                                                                              }});
                                       }});
    StepTime(0.5s);
    EXPECT_EQ(order, (QStringList{"first run", "second run"}));
}

} // namespace
} // namespace Vexlin::Progression
