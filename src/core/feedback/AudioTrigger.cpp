/*
 * Plays a trigger's clip either on the shared SoundManager or on a temporary scene object with its
 * own audio source. The temporary object runs a play routine and, once the trigger raises
 * TriggerDisabled, a fade routine beside it. Whichever ends first stops the other and destroys the
 * object through Finish.
 */
#include "core/feedback/AudioTrigger.h"

#include "core/feedback/SoundManager.h"
#include "core/prefs/AppSettings.h"
#include "core/startup/CoroutineManager.h"
#include "engine/media/AudioSource.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace Vexlin {
namespace {

bool SoundEffectsOn() {
    return AppSettings::GetValueForSetting<bool>(AppSettings::SOUND_EFFECT_ENABLED);
}

} // namespace

AudioClipPtr AudioTrigger::Clip() const {
    return audioClip;
}

void AudioTrigger::Play() {
    Guarded([&] {
        // SoundManager tests the setting too, but only after warning about a null clip; testing it
        // here keeps that warning out of the log while effects are off.
        if (SoundEffectsOn()) {
            SoundManager::Play(audioClip);
        }
    });
}

void AudioTrigger::PlayWithSource() {
    Guarded([&] {
        // The temporary object plays its source directly, not through SoundManager, so this is the
        // one test of the setting on this path.
        if (SoundEffectsOn()) {
            AudioTriggerTempAudioSource::CreateTempAudioSource(this);
        }
    });
}

void AudioTrigger::Awake() {
    AutoPlayed(AutoPlay::OnAwake);
}

void AudioTrigger::OnEnable() {
    AutoPlayed(AutoPlay::OnEnable);
}

void AudioTrigger::OnDisable() {
    if (fadeOutOnDisable) {
        TriggerDisabled.Raise();
    }
}

void AudioTrigger::AutoPlayed(AutoPlay moment) {
    if (autoPlay != moment) {
        return;
    }
    // Only a temporary object listens to TriggerDisabled, so a sound that has to fade cannot go to
    // the shared player.
    if (fadeOutOnDisable) {
        PlayWithSource();
    } else {
        Play();
    }
}

void AudioTriggerTempAudioSource::CreateTempAudioSource(const Ref<AudioTrigger>& trigger) {
    const Ref<SceneObject> object = SceneObject::Create("TempAudio_" + trigger->Name());
    object->AddComponent<AudioTriggerTempAudioSource>()->Init(trigger);
}

void AudioTriggerTempAudioSource::Init(const Ref<AudioTrigger>& trigger) {
    clip = trigger->Clip();
    fadeDuration = trigger->Duration();
    easing = trigger->Easing();
    // The subscription ends with this object, whichever of the two goes first.
    trigger->TriggerDisabled.Add(this, &AudioTriggerTempAudioSource::Fade);
    source = AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(1);
    isDone = false;
    // Started last, since the routine uses the source and clip set above.
    playRoutine = CoroutineManager::Start(PlayRoutine());
}

void AudioTriggerTempAudioSource::Fade() {
    fadeRoutine = CoroutineManager::Start(FadeRoutine());
}

Routine AudioTriggerTempAudioSource::PlayRoutine() {
    source->Play();
    // A null clip waits zero seconds, so its object still gets finished.
    co_await Delay(Seconds(clip ? clip->Length() : 0));
    if (!isDone) {
        fadeRoutine.Stop();
        Finish();
    }
}

Routine AudioTriggerTempAudioSource::FadeRoutine() {
    float elapsed = 0;
    const float startVolume = source->Volume();
    // A duration of zero or less skips the loop, and with it the division, and finishes at once.
    while (elapsed < fadeDuration) {
        co_await EndOfFrame();
        elapsed += Clock::DeltaTime();
        // The last frame usually overshoots: 0.51 s of 0.5 s gives 1.02, which unclamped would
        // make the volume negative. Halfway through a linear fade, at 0.25 s, the volume is half
        // of startVolume.
        const float faded = std::clamp(Ease::Get(elapsed / fadeDuration, easing), 0.0F, 1.0F);
        source->SetVolume(startVolume * (1 - faded));
    }
    if (!isDone) {
        playRoutine.Stop();
        Finish();
    }
}

void AudioTriggerTempAudioSource::Finish() {
    isDone = true;
    Destroy(Object());
}

} // namespace Vexlin
