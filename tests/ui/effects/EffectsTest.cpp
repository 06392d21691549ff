/*
 * Checks how effects start, overlap, end and report whether they are playing, for sounds,
 * timelines and the effects that wrap others. Each test builds its own scene from QML text, finds
 * effects by object name, and moves time by hand. Timelines of fixed length stand in for real
 * animations, so a wrapper's duration and end can be worked out exactly. Build has to come before
 * the lookups, which search the root that it stores.
 */
#include "engine/media/AudioSource.h"
#include "engine/objects/Scenes.h"
#include "engine/timeline/TimelineDirector.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/effects/AnimationEffect.h"
#include "ui/effects/CompositeEffect.h"
#include "ui/effects/InstantiateEffect.h"
#include "ui/effects/SoundEffect.h"

namespace Vexlin::Testing {
namespace {

// The timings of the sound tests rely on this clip lasting more than 0.2 s and no more than 0.4 s.
const QString Chime = "qrc:/ui/navigation/transitions/sounds/transition_in.wav";

class EffectsTest : public EngineTest {
protected:
    // The default for T is the effect base class, while inside the tests the plain name Effect
    // means this helper. The object must exist, because the result of Find is used directly.
    template <class T = Effect>
    Ref<T> Effect(const QString& name) const {
        return root->Find(name)->GetComponent<T>();
    }

    Ref<SceneObject> Build(const QString& qml) { return root = Instantiate("SceneObject { " + qml + " }"); }

    /// Timelines of 1.5 s and 2 s, as effects of known length.
    static QString Timelines() {
        // Fragments added after this text refer to the timelines by the ids a and b, so both have
        // to end up in the same document.
        return R"(
            SceneObject { objectName: "Short"; TimelineDirector { id: a; minimumDuration: 1.5 } DirectorEffect { director: a } }
            SceneObject { objectName: "Long"; TimelineDirector { id: b; minimumDuration: 2 } DirectorEffect { director: b } })";
    }

    Ref<SceneObject> root;
};

TEST_F(EffectsTest, RepeatedSoundsOverlapAndOneStopEndsThemAll) {
    Build(
        QString(
            R"(SceneObject { objectName: "Chime"; AudioSource {} SoundEffect { clip: "%1"; prevPlayChange: Effect.Repeat } })")
            .arg(Chime));
    const Ref<SoundEffect> chime = Effect<SoundEffect>("Chime");
    int started = 0;
    // The signal is static and outlives the test, so the handler is tied to the root object.
    AudioSource::ClipStarted.Add(root.Get(), [&] { ++started; });
    chime->Play();
    StepTime(0.2s);
    chime->Play();
    EXPECT_EQ(started, 2);
    // At 0.4 s the second sound, begun at 0.2 s, is still going. At 0.6 s both have ended, and the
    // effect may stop reporting that it plays.
    StepTime(0.2s);
    EXPECT_TRUE(chime->IsPlaying()) << "the second is still sounding";
    StepTime(0.2s);
    EXPECT_FALSE(chime->IsPlaying());

    chime->Play();
    chime->Play();
    chime->Stop();
    EXPECT_FALSE(chime->IsPlaying());
    // The wait is longer than the clip, so the ends of the two stopped plays would fall within it.
    // If they still counted, the next play would be reported as over too early.
    StepTime(0.5s);
    chime->Play();
    EXPECT_TRUE(chime->IsPlaying()) << "no stopped play counts itself down later";
    StepTime(0.5s);
    EXPECT_FALSE(chime->IsPlaying());
}

TEST_F(EffectsTest, ContinueIgnoresASecondPlayAndGivesWayWhereTheLengthIsUnknown) {
    Build(Timelines() + R"(
        SceneObject { objectName: "Both"; CompositeEffect { prevPlayChange: Effect.Continue; effects: [a, b] } }
        SceneObject { objectName: "Nothing"; CompositeEffect { prevPlayChange: Effect.Continue } })");
    AllowProblem("has invalid 'effects' value");
    const Ref<CompositeEffect> both = Effect<CompositeEffect>("Both");
    // The parts last 1.5 s and 2 s, and the longest one gives the duration.
    EXPECT_EQ(both->Duration(), 2);
    both->Play();
    StepTime(1s);
    // The second play comes at 1 s and the check at 2.1 s. Had it restarted the effect, it would
    // play until 3 s.
    both->Play();
    StepTime(1.1s);
    EXPECT_FALSE(both->IsPlaying()) << "the second play was ignored";

    ExpectProblem(
        "'Nothing' Effect may not be 'Continue' due to unknown effect duration, switched to 'Interrupt'");
    // Without parts there is no length to wait for, so Continue cannot tell when the first play is
    // over. The effect reports this and falls back to Interrupt.
    const Ref<CompositeEffect> nothing = Effect<CompositeEffect>("Nothing");
    nothing->Play();
    EXPECT_FALSE(nothing->IsPlaying());
}

TEST_F(EffectsTest, AnInactiveEffectDoesNotPlay) {
    Build(Timelines());
    const Ref<DirectorEffect> effect = Effect<DirectorEffect>("Short");
    // The object is switched off here, not the effect, and that alone must keep it from playing.
    effect->Object()->SetActive(false);
    effect->Play();
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(EffectsTest, ADelayedEffectStartsItsChildLaterAndALoopWithoutLengthWarns) {
    Build(Timelines() + R"(
        SceneObject { objectName: "Later"; DelayedEffect { delay: -1; effect: b } }
        SceneObject { objectName: "Loop"; LoopedEffect { id: loop; effect: unknown } }
        SceneObject { objectName: "Unknown"; CompositeEffect { id: unknown } })");
    AllowProblem("has invalid 'effects' value");
    const Ref<DelayedEffect> later = Effect<DelayedEffect>("Later");
    // The delay of -1 adds nothing to the child's 2 s. The child is still idle right after Play
    // and starts one frame later.
    EXPECT_EQ(later->Duration(), 2);
    later->Play();
    EXPECT_FALSE(Effect("Long")->IsPlaying());
    StepFrames(1);
    EXPECT_TRUE(Effect("Long")->IsPlaying());

    ExpectProblem("'Loop' LoopedEffect failed to loop 'Unknown' effect, switched to 'Interrupt'");
    // The wrapped effect has no parts and so no known length, which leaves the loop no moment at
    // which to start it again.
    Effect("Loop")->Play();
    EXPECT_FALSE(Effect("Loop")->IsPlaying());
}

TEST_F(EffectsTest, ARandomEffectAvoidsRepeatsAndStopsTheOneThatPlayed) {
    Build(Timelines() + R"(
        SceneObject { objectName: "Third"; TimelineDirector { id: c; minimumDuration: 3 } DirectorEffect { director: c } }
        SceneObject { objectName: "Any"; RandomEffect { nonrepeatable: true; effects: [a, b, c] } })");
    const Ref<RandomEffect> any = Effect<RandomEffect>("Any");
    const QStringList names{"Short", "Long", "Third"};
    const auto director = [&](const QString& name) {
        return root->Find(name)->GetComponent<TimelineDirector>();
    };
    QSet<QString> seen;
    int repeats = 0;
    QString last;
    for (int draw = 0; draw < 300; ++draw) {
        any->Play();
        QStringList playing = names;
        // A random effect does not tell which child it chose, so the choice is read from the
        // directors: whatever is not playing is struck out and exactly one name must remain.
        playing.removeIf([&](const QString& name) { return !director(name)->IsPlaying(); });
        ASSERT_EQ(playing.size(), 1);
        seen.insert(playing[0]);
        // On the first draw `last` is empty, so that draw cannot count as a repeat.
        repeats += playing[0] == last ? 1 : 0;
        last = playing[0];
        any->Stop();
        EXPECT_FALSE(director(playing[0])->IsPlaying()) << "the stop reaches the child that played";
    }
    // A new round may start on the one that ended the last, and the tries of a draw may all hit played ones,
    // so repeats happen: about 47 in 300 draws, against 100 when draws ignore what played. 80 is far from
    // both.
    EXPECT_EQ(seen.size(), 3);
    EXPECT_LE(repeats, 80);
}

TEST_F(EffectsTest, AnInstantiatedEffectLivesAsLongAsItsOwnEffect) {
    Build(R"(
        SceneObject { id: holder; objectName: "Holder" }
        SceneObject {
            objectName: "Spawner"
            InstantiateEffect { parent: holder; objectToInstantiate: SceneObject {
                objectName: "Copy"; TimelineDirector { id: own; minimumDuration: 3 } DirectorEffect { director: own } } }
        })");
    Effect("Spawner")->Play();
    EXPECT_TRUE(root->Find("Holder/Copy"));
    // The copy's own timeline lasts 3 s. The copy must still be there at 2.8 s and be gone at 3.2
    // s.
    StepTime(2.8s);
    EXPECT_TRUE(root->Find("Holder/Copy"));
    StepTime(0.4s);
    EXPECT_FALSE(root->Find("Holder/Copy"));
}

TEST_F(EffectsTest, ASoundFadeRisesWhenPlayedAndFallsToSilenceWhenStopped) {
    Build(
        QString(
            R"(SceneObject { objectName: "Hum"; AudioSource { volume: 0.8 } SoundFadeEffect { clip: "%1"; fadeOutDuration: 0.2; fadeInDuration: 0.2 } })")
            .arg(Chime));
    const Ref<SoundFadeEffect> hum = Effect<SoundFadeEffect>("Hum");
    const Ref<AudioSource> source = root->Find("Hum")->GetComponent<AudioSource>();
    hum->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0) << "it starts silent";
    StepTime(0.1s);
    // Rising from 0 to 0.8 within 0.2 s, the volume is near 0.4 halfway. The tolerance leaves room
    // for the size of a time step.
    EXPECT_NEAR(source->Volume(), 0.4, 0.1);
    StepTime(0.15s);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8F) << "up to the source's own volume";
    hum->Stop();
    // The fade out takes 0.2 s, so after 0.3 s the volume is 0 and the source itself has stopped.
    StepTime(0.3s);
    EXPECT_FLOAT_EQ(source->Volume(), 0);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
} // namespace Vexlin::Testing
