/*
 * Plays clips on the singleton's audio source, or a source handed in, after one shared test of the
 * sound and the user's setting.
 */
#include "core/feedback/SoundManager.h"

#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"

namespace Vexlin {
namespace {

bool MayPlay(bool hasSound) {
    // Comes before the setting is read, so a missing sound is logged even with effects off.
    if (!hasSound) {
        VELog::LogWarning("Audio clip is null, and cannot be played.");
    }
    return hasSound && SoundManager::IsSoundOn();
}

} // namespace

void SoundManager::Awake() {
    MonoBehaviourSingleton::Awake();
    if (!audioSource) {
        audioSource = GetComponent<AudioSource>();
    }
}

void SoundManager::Play(const AudioClipPtr& clip) {
    // Without an instance, or before it has a source, the clip is dropped, not queued.
    if (MayPlay(clip != nullptr) && Instance() && Instance()->audioSource) {
        Instance()->audioSource->PlayOneShot(clip);
    }
}

void SoundManager::Play(const Ref<AudioSource>& source) {
    if (MayPlay(bool(source))) {
        source->Play();
    }
}

bool SoundManager::IsSoundOn() {
    return AppSettings::GetValueForSetting<bool>(AppSettings::SOUND_EFFECT_ENABLED);
}

void SoundManager::SetSoundOn(bool isOn) {
    AppSettings::SetValueForSetting(AppSettings::SOUND_EFFECT_ENABLED, isOn);
}

} // namespace Vexlin
