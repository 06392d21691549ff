/*
 * Plays short timelines and checks what their particle, audio, vibration and animator tracks do to
 * the objects bound to them. Each scene is written as QML, built, played by its director and
 * stepped to chosen times, where the state of the bound component is read. The settings must have
 * started first, since the audio track's behaviour depends on the sound effect setting. One audio
 * test drives its binding directly, without a timeline.
 */
#include "core/playables/AudioTrack.h"
#include "core/prefs/AppSettings.h"
#include "engine/animation/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/timeline/TimelineDirector.h"
#include "platform/device/Device.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class PlaybackTracksTest : public EngineTest {
protected:
    void SetUp() override {
        AppSettings::Create();
        ASSERT_TRUE(Await(AppSettings::Instance()->StartupAsync()));
    }

    // Keeps the scene in root, where the tests look up the bound objects afterwards. A second call
    // replaces root, so components must be fetched again from the new scene.
    Ref<TimelineDirector> Build(const QString& qml) {
        root = Instantiate("SceneObject { " + qml + " }");
        return root->GetComponent<TimelineDirector>();
    }

    Ref<SceneObject> root;
};

TEST_F(PlaybackTracksTest, ParticlesFollowTheTimelineAndWarnOfOverlappingClips) {
    const Ref<TimelineDirector> director = Build(R"(
        SceneObject { id: sparks; objectName: "Sparks"; ParticleImage { rate: 10; playOnAwake: false } }
        TimelineDirector {
            minimumDuration: 4
            ParticleTrack { binding: sparks; TimelineClip { start: 0.5; duration: 1 } TimelineClip { start: 1.2; duration: 1 } }
        })");
    const Ref<ParticleSystem> sparks = root->Find("Sparks")->GetComponent<ParticleSystem>();
    director->Play();
    StepTime(0.3s);
    EXPECT_FALSE(sparks->IsPlaying());
    // Now at 0.8 s, 0.3 s into the first clip: at 10 particles a second about 3 have come, hence
    // the limit of 4.
    StepTime(0.5s);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_LE(sparks->ParticleCount(), 4);

    // At 1.3 s both clips are active, as the first lasts until 1.5 s and the second starts at 1.2
    // s. The warning has to be announced before the step that raises it.
    ExpectProblem("Multiple play clips found!");
    StepTime(0.5s);
    director->SetTime(2);
    StepFrames(1);
    // At 10 particles a second, 0.8 s gives about 8. Steps without the jump would have left the
    // system at a different age.
    EXPECT_GE(sparks->ParticleCount(), 7) << "the jump restarts it 0.8 s into the later clip";

    // At about 2.5 s the later clip, which ended at 2.2 s, is over. The particles already there
    // live on and the system is not paused, so they can fade out by themselves.
    StepTime(0.5s);
    EXPECT_FALSE(sparks->Simulation().Alive().empty());
    EXPECT_FALSE(sparks->IsPaused());
}

TEST_F(PlaybackTracksTest, AudioStopsWithItsSoundAndStaysSilentWhileSoundEffectsAreOff) {
    const QString scene = R"(
        SceneObject { id: speaker; AudioSource { id: source; clip: "qrc:/ui/navigation/transitions/sounds/transition_in.wav"; volume: 0.4 } AudioTrackBinding { volume: 0.5 } }
        TimelineDirector { minimumDuration: 3; AudioTrack { binding: speaker; AudioClipPlay { duration: 2 } } })";
    Ref<TimelineDirector> director = Build(scene);
    Ref<AudioSource> source = root->GetComponentInChildren<AudioSource>();
    director->Play();
    StepTime(0.2s);
    EXPECT_TRUE(source->IsPlaying());
    // The binding's 0.5 replaces the source's own 0.4 while the track plays.
    EXPECT_FLOAT_EQ(source->Volume(), 0.5F);
    // At 0.6 s the clip of 2 s is still active, so the silence comes from the end of the sound and
    // the track does not start it over.
    StepTime(0.4s);
    EXPECT_FALSE(source->IsPlaying()) << "the sound of a third of a second has played out";

    // Changed before the scene is built again, so the second director plays with sound effects off
    // from its start.
    AppSettings::SetValueForSetting(AppSettings::SOUND_EFFECT_ENABLED, Value(false));
    director = Build(scene);
    source = root->GetComponentInChildren<AudioSource>();
    director->Play();
    StepTime(0.2s);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.4F) << "the volume is not touched";
}

TEST_F(PlaybackTracksTest, AnAudioBindingStartsWithinItsClip) {
    const Ref<AudioTrackBinding> binding = Instantiate<AudioTrackBinding>(
        R"(SceneObject { AudioSource { clip: "qrc:/ui/navigation/transitions/sounds/transition_in.wav" } AudioTrackBinding {} })");
    const Ref<AudioSource> source = binding->GetComponent<AudioSource>();
    // Start times are held between 0 and the length of the sound: 3 s lands on its end and -1 on
    // its beginning.
    binding->Play(3);
    EXPECT_FLOAT_EQ(source->Time(), source->Clip()->Length());
    binding->Play(-1);
    EXPECT_FLOAT_EQ(source->Time(), 0);
}

TEST_F(PlaybackTracksTest, VibrationAsksOnlyWhereAClipHasIntensity) {
    int vibrations = 0;
    Device::Override().vibrate = [&] { ++vibrations; };
    const Ref<TimelineDirector> director = Build(R"(
        TimelineDirector { minimumDuration: 2; VibrationTrack { VibrationClip { duration: 0.5 } VibrationClip { start: 1; intensity: 0 } } })");
    director->Play();
    StepTime(2s);
    // More than 20 calls from a clip of half a second show that the track keeps asking while the
    // clip is active, not once at its start.
    EXPECT_GT(vibrations, 20);
    EXPECT_LT(vibrations, 40) << "a clip of intensity 0 and the gap are still";
}

TEST_F(PlaybackTracksTest, AnAnimatorTrackTriggersEachClipOnceAndSendsTheEndOnce) {
    const Ref<TimelineDirector> director = Build(R"(
        SceneObject {
            id: dancer; objectName: "Dancer"
            Animator { property real progress; AnimationClip { name: "Idle" } AnimationClip { name: "Jump"; trigger: "Jump" } }
        }
        TimelineDirector {
            wrapMode: TimelineDirector.Hold
            AnimatorTrack { binding: dancer; AnimatorClip { start: 0.5; trigger: "Jump" } AnimatorClip { start: 1.5; duration: 0.5; trigger: "Land" } }
        })");
    const Ref<Animator> animator = root->Find("Dancer")->GetComponent<Animator>();
    QStringList progress;
    director->Play();
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Progress"), 0) << "before any clip, the first is current";
    // The trigger may still be set or may already have led into the Jump state, so either one will
    // do.
    EXPECT_TRUE(animator->HasTrigger("Jump") || animator->GetCurrentStateInfo().IsName("Jump"));
    StepTime(1s);
    // At about 1 s the first clip, which began at 0.5 s, is half done, so Progress reads 0.5. The
    // tolerance allows for the extra frame stepped above.
    EXPECT_NEAR(animator->GetFloat("Progress"), 0.5, 0.05);
    StepTime(1.2s);
    EXPECT_FLOAT_EQ(animator->GetFloat("Progress"), 1);
    // Both clips ended by 2 s and the director holds there. Had the track gone on sending the end,
    // the 0.3 would be overwritten with 1.
    animator->SetFloat("Progress", 0.3F);
    StepTime(0.5s);
    EXPECT_FLOAT_EQ(animator->GetFloat("Progress"), 0.3F) << "the end was told once";
}

TEST_F(PlaybackTracksTest, AStateControlClipActsOnceEachTimeItBecomesActive) {
    const Ref<TimelineDirector> director = Build(R"(
        SceneObject { id: dial; objectName: "Dial"; Animator { property int face } }
        TimelineDirector {
            wrapMode: TimelineDirector.Loop
            AnimatorStateControlTrack {
                binding: dial
                AnimatorStateControlClip { duration: 0.5; animatorOption: AnimatorStateControlClip.SetRandomInt; paramName: "Face"; randomintMin: 1; randomintMax: 3 }
                AnimatorStateControlClip { start: 0.5; duration: 0.5; animatorOption: AnimatorStateControlClip.PlayRandomClip }
            }
        })");
    const Ref<Animator> animator = root->Find("Dial")->GetComponent<Animator>();
    director->Play();
    QSet<int> faces;
    // Each pass takes 1 s, the length of the loop: the face is read at 0.2 s within the first
    // clip, and 0.7 s lies in the second. Forty passes make it very unlikely that one of the two
    // possible faces never comes up.
    for (int pass = 0; pass < 40; ++pass) {
        StepTime(0.2s);
        faces.insert(animator->GetInteger("Face"));
        StepTime(0.5s);
        // Cleared while the second clip is active, so a 0 in the set would show that the first
        // clip did not act again in a later pass.
        animator->SetInteger("Face", 0);
        StepTime(0.3s);
    }
    // The upper bound is left out: from 1 to 3 the values are 1 and 2.
    EXPECT_EQ(faces, (QSet<int>{1, 2}));
}

} // namespace
} // namespace Vexlin::Testing
