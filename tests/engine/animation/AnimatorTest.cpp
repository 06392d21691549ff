/*
 * Checks how an Animator plays the clips declared in a scene: blending properties, raising events,
 * moving between states, pausing and starting afresh. Make() builds a box with a child, an event
 * relay and an Animator that holds the test's own clips, and sets the members that the tests read,
 * so it comes first in each test. Clips write to the box and its child, while their note() calls
 * pass through the relay into one string that records which events came and in what order. The
 * tests then move time on themselves and compare the state, the properties and that string.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEventTrigger.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

constexpr double Close = 1e-3;

class AnimatorTest : public Testing::EngineTest {
protected:
    // The contents go inside the Animator's own braces, so besides clips they can set its speed or
    // declare properties that serve as parameters.
    void Make(const QString& contents) {
        const Ref<SceneObject> object = Instantiate(QString(R"(Rectangle { id: box; width: 100; color: "black"
            function note(text) { relay.TriggerEvent(text) }
            AnimationEventTrigger { id: relay }
            Item { id: child; anchors.fill: parent }
            Animator { id: animator; %1 }
        })")
                                                        .arg(contents));
        box = object->Item();
        animator = object->GetComponent<Animator>();
        object->GetComponent<AnimationEventTrigger>()->stringTrigger.Add(
            box, [this](QString text) { notes += text; });
    }

    QString State(int layer = 0) const { return animator->GetCurrentStateInfo(layer).name; }

    QQuickItem* box = nullptr;
    Ref<Animator> animator;
    QString notes;
};

TEST_F(AnimatorTest, BlendsKeysAndLeavesAnchorsAlone) {
    Make(R"(AnimationClip { name: "In"; duration: 1; ease: Ease.Linear
        opacity: [0, 1]; width: 200; color: ["black", "#ff0000"]
        Keyframes { target: child; offsetY: [80, 40, 0]; times: [0, 0.25, 1] }
        Keyframes { target: child; property: "z"; values: [0, 8]; ease: Ease.QuadraticIn }
    })");
    animator->Play("In");
    // The first key is applied by Play itself, before any frame is stepped.
    EXPECT_EQ(box->opacity(), 0);

    StepTime(500ms);
    const QQuickItem* const child = box->childItems().first();
    EXPECT_NEAR(box->opacity(), 0.5, Close);
    // The width has no start key, so it runs from the box's own 100 to 200 and is 150 half way.
    // The child follows only while its anchors hold, which shows that offsetY has not broken them.
    EXPECT_NEAR(child->width(), 150, Close);
    EXPECT_NEAR(box->property("color").value<QColor>().redF(), 0.5, 0.01);
    // At 0.5 the clip is a third of the way from the key at 0.25 to the one at 1, so a third of
    // the offset of 40 is gone.
    EXPECT_NEAR(child->mapToItem(box, {}).y(), 40 * 2 / 3.0, Close);
    // The ease applies to this track alone: 0.5 squared is 0.25, and a quarter of 8 is 2.
    EXPECT_NEAR(child->z(), 2, Close);

    StepTime(500ms);
    EXPECT_FALSE(animator->IsPlaying());
    // A clip that still wrote its last value would put the opacity back to 1 in the next frame.
    box->setOpacity(0.3);
    StepFrames();
    EXPECT_NEAR(box->opacity(), 0.3, Close) << "A finished clip lets go.";
}

TEST_F(AnimatorTest, RaisesEachEventOnceEvenWhenPlayedAtItsEnd) {
    Make(R"(AnimationClip { name: "In"; duration: 1; onEntered: note("<"); onEnded: note(">")
                AnimationEvent { at: 0.5; onReached: note("b") }
                AnimationEvent { at: 0; onReached: note("a") } }
            AnimationClip { name: "Pose"; duration: 0; scale: 2; onEnded: note("p") })");
    animator->Play("In");
    StepTime(2s);
    // Starts the clip at its end: it is entered and ended, but the events it skipped are not
    // raised.
    animator->Play("In", 0, 1);
    StepFrames(2);
    // At this speed the whole clip passes within a single frame, and each event must still come
    // once and in order.
    animator->SetSpeed(10000);
    animator->Play("In");
    StepFrames(2);
    animator->Play("Pose");
    StepFrames(2);
    // In turn: a full play, with "a" before "b" by time and not by declaration; the play from the
    // end, "<>"; the play within one frame; and the clip of no length, which still ends and
    // applies its scale.
    EXPECT_EQ(notes, "<ab><><ab>p");
    EXPECT_EQ(box->scale(), 2);
}

// The event near A's end plays B from within A's own progress. What was left of A must then be
// dropped, or its end would note "late" and its next clip would put A back in place of B.
TEST_F(AnimatorTest, AnEventThatChangesTheStateEndsTheOldOne) {
    Make(R"(AnimationClip { name: "A"; initial: true; next: "A"; onEnded: note("late")
                AnimationEvent { at: 0.99; onReached: animator.Play("B") } }
            AnimationClip { name: "B" })");
    StepTime(1s);
    EXPECT_EQ(State(), "B");
    EXPECT_EQ(notes, "");
}

TEST_F(AnimatorTest, TriggersWaitForTheirStateAndLayersAreIndependent) {
    Make(R"(AnimationClip { name: "Intro"; trigger: "Start"; duration: 1; next: "Loop" }
            AnimationClip { name: "Loop"; duration: 1; loop: true; onEnded: note("round ") }
            AnimationClip { name: "Outro"; trigger: "EndLoop"; from: ["Loop"]; waitsForEnd: true }
            AnimationClip { name: "Glow"; trigger: "Start"; layer: 1; loop: true })");
    // Both triggers are set at the start. Intro runs until 1 s, and EndLoop stays set meanwhile
    // because Outro can only follow Loop. At 1.5 s Loop is half way and Outro waits for the round
    // to end at 2 s, so by 2.1 s it has begun after one "round ". Start also sets off Glow on
    // layer 1, so one layer's use of a trigger does not take it from the other.
    animator->SetTrigger("Start");
    animator->SetTrigger("EndLoop");
    StepTime(1500ms);
    EXPECT_EQ(State(), "Loop");
    StepTime(600ms);
    EXPECT_EQ(State(), "Outro");
    EXPECT_EQ(State(1), "Glow");
    EXPECT_EQ(notes, "round ");
}

// Frames that wait for a state may come when it is due; the time is known only for a clip on its way into it.
TEST_F(AnimatorTest, TellsHowLongUntilAClipGoesOnIntoAState) {
    Make(R"(speed: 2
            AnimationClip { name: "Intro"; trigger: "Start"; duration: 1; next: "Loop" }
            AnimationClip { name: "Loop"; duration: 1; loop: true }
            AnimationClip { name: "Outro"; trigger: "EndLoop"; from: ["Loop"]; duration: 1; next: "Idle" }
            AnimationClip { name: "Idle"; duration: 1 })");
    EXPECT_EQ(animator->TimeToEnter("Loop"), std::nullopt);
    animator->SetTrigger("Start");
    StepTime(100ms);
    ASSERT_TRUE(animator->TimeToEnter("Loop"));
    // At speed 2 the 100 ms have played 0.2 of the clip, and the remaining 0.8 take 0.4 s.
    EXPECT_NEAR(animator->TimeToEnter("Loop")->count(), 0.4, Close) << "at twice the speed";
    EXPECT_EQ(animator->TimeToEnter("Idle"), std::nullopt) << "it goes elsewhere";
    animator->SetEnabled(false);
    EXPECT_EQ(animator->TimeToEnter("Loop"), std::nullopt) << "paused";
    animator->SetEnabled(true);

    // One frame of exactly the time foretold, so an answer that is too long or too short by more
    // than rounding would show.
    FrameLoop::Step(Seconds(animator->TimeToEnter("Loop")->count()));
    EXPECT_EQ(State(), "Loop") << "it goes on into the state after just that time";
    EXPECT_EQ(animator->TimeToEnter("Loop"), std::nullopt) << "a clip that loops never ends by itself";
}

TEST_F(AnimatorTest, ParametersChooseAndScrubClips) {
    Make(R"(property bool shown; property real progress
            AnimationClip { name: "Show"; when: animator.shown; opacity: 1 }
            AnimationClip { name: "Hide"; when: !animator.shown; opacity: 0; onEnded: note("hidden") }
            AnimationClip { initial: true; layer: 1; position: animator.progress; ease: Ease.Linear; width: [0, 80] })");
    // Hide's condition holds from the start, so the box is hidden at once with no fade from 1, and
    // "hidden" is not noted for it.
    EXPECT_EQ(box->opacity(), 0);
    StepFrames();
    // The names are given with a capital, yet reach the properties declared as shown and progress.
    animator->SetBool("Shown", true);
    animator->SetFloat("Progress", 0.25F);
    StepFrames(2);
    EXPECT_TRUE(box->opacity() > 0 && box->opacity() < 1);
    // This clip's position is bound to progress and not to time: a quarter of the way from 0 to 80
    // is 20, however many frames pass.
    EXPECT_EQ(box->width(), 20);
    EXPECT_EQ(notes, "");
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsAfresh) {
    Make(R"(AnimationClip { name: "Idle"; initial: true }
            AnimationClip { name: "Out"; duration: 1; ease: Ease.Linear; opacity: 0 })");
    animator->Play("Out");
    StepTime(500ms);
    animator->SetEnabled(false);
    StepTime(1s);
    animator->SetEnabled(true);
    // Only the half second before the pause counts; the second spent disabled adds nothing.
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5, Close);

    // The order matters: keeping the state first leaves Out half played, so that the second round
    // has something to reset. Starting afresh also gives the box back the opacity of 1 that it had
    // before the clip.
    for (const bool keeps : {true, false}) {
        animator->SetKeepStateOnDisable(keeps);
        animator->SetActive(false);
        animator->SetActive(true);
        EXPECT_EQ(State(), keeps ? "Out" : "Idle");
        EXPECT_NEAR(box->opacity(), keeps ? 0.5 : 1, Close);
    }
}

} // namespace
} // namespace Vexlin
