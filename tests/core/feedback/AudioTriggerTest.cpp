/*
 * Checks that a trigger's sound lives on an object of its own, outliving the trigger, and when it
 * ends. The tests build a trigger from markup, look its sound up by name in the persistent scene,
 * and step time to watch it fade or finish.
 */
#include "core/feedback/AudioTrigger.h"
#include "core/prefs/AppSettings.h"
#include "engine/media/AudioSource.h"
#include "engine/objects/Scenes.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class AudioTriggerTest : public EngineTest {
protected:
    void SetUp() override {
        AppSettings::Create();
        ASSERT_TRUE(Await(AppSettings::Instance()->StartupAsync()));
    }

    Ref<AudioTrigger> Build(const QString& fields) {
        return Instantiate<AudioTrigger>(R"(SceneObject { objectName: "Chime"; AudioTrigger {
            audioClip: "qrc:/ui/navigation/transitions/sounds/transition_in.wav"; )" +
                                         fields + "} }");
    }

    // The name ends in the objectName that Build sets, so the two must change together. Without
    // such an object the result is empty.
    static Ref<AudioSource> TempSource() {
        const Ref<SceneObject> temp = Scenes::Persistent()->Find("TempAudio_Chime");
        return temp ? temp->GetComponent<AudioSource>() : Ref<AudioSource>();
    }
};

TEST_F(AudioTriggerTest, ASoundOfItsOwnFadesOutAfterItsTriggerIsGone) {
    const Ref<AudioTrigger> trigger = Build(
        "autoPlay: AudioTrigger.OnEnable; fadeOutOnDisable: true; fadeDuration: 0.2; easing: Ease.Linear");
    const Ref<AudioSource> source = TempSource();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());

    trigger->SetActive(false);
    Destroy(trigger->Object());
    // Halfway through the 0.2 s linear fade, full volume is down to about 0.5.
    StepTime(0.1s);
    EXPECT_NEAR(source->Volume(), 0.5, 0.1) << "it fades on after its trigger has been destroyed";
    // 0.1 + 0.15 = 0.25 s, past the fade's end.
    StepTime(0.15s);
    EXPECT_FALSE(source);
}

TEST_F(AudioTriggerTest, ASoundThatPlaysOutEndsItsObjectAndAFadeAfterwardsDoesNothing) {
    const Ref<AudioTrigger> trigger = Build("fadeOutOnDisable: true");
    trigger->PlayWithSource();
    const Ref<AudioSource> source = TempSource();
    StepTime(0.4s);
    EXPECT_FALSE(source);
    // Disabling asks for a fade whose source is already gone.
    trigger->SetActive(false);
    StepFrames(2);
}

TEST_F(AudioTriggerTest, NothingPlaysWhileSoundEffectsAreOff) {
    // Must precede Build, during which OnAwake would already play.
    AppSettings::SetValueForSetting(AppSettings::SOUND_EFFECT_ENABLED, Value(false));
    Build("autoPlay: AudioTrigger.OnAwake; fadeOutOnDisable: true");
    EXPECT_FALSE(TempSource());
}

} // namespace
} // namespace Vexlin::Testing
