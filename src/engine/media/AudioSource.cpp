/*
 * Keeps playback as a state and a time that Update advances by the unscaled clock; a QMediaPlayer,
 * made on first need, merely follows and is never read back. Play, UnPause and a SetTime during
 * playback go through StartOutput, which hands the player its clip, settings and position afresh.
 * One-shot sounds bypass this: each has its own QSoundEffect, which Stop, Pause and later volume
 * changes do not reach.
 */
#include "engine/media/AudioSource.h"

#include "engine/geometry/Maths.h"
#include "engine/media/AudioDevice.h"
#include "engine/objects/Engine.h"
#include "engine/time/Clock.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>

namespace Vexlin {
namespace {

/// The device may start late; a one-shot sound is kept this much longer than its clip.
constexpr Seconds OutputLatency = 1s;
constexpr float MillisecondsPerSecond = 1000;

void PlayOnce(const AudioClipPtr& clip, float volume, QObject* owner) {
    if (!clip || volume <= 0) {
        return;
    }
    // Raised before the device is checked, so listeners hear of the sound even where nothing can
    // play it. A silent one-shot raises nothing.
    AudioSource::ClipStarted.Raise(clip);
    if (!AudioDevice::IsAvailable()) {
        return;
    }
    auto* effect = new QSoundEffect(owner);
    effect->setSource(clip->Source());
    effect->setVolume(Maths::Clamp01(volume));
    effect->play();
    Destroy(effect, Seconds(clip->Length()) + OutputLatency);
}

} // namespace

AudioSource::AudioSource(QObject* parent) : Component(parent) {
    for (const auto changed :
         {&AudioSource::volumeChanged, &AudioSource::muteChanged, &AudioSource::loopChanged}) {
        connect(this, changed, this, &AudioSource::ApplySettings);
    }
}

void AudioSource::PlayDetached(const AudioClipPtr& sound, float level) {
    PlayOnce(sound, level, Engine::Qml());
}

void AudioSource::SetClip(AudioClipPtr newClip) {
    // Stopping first keeps the rule that a playing or paused source has a clip, which Update and
    // StartOutput use untested.
    Stop();
    clip = std::move(newClip);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    // The flag lasts until the next Play or playing Update: SetTime(2) then Play starts at 2, and
    // another Play starts at 0.
    if (!std::exchange(wasTimeSet, false)) {
        time = 0;
    }
    state = State::Playing;
    StartOutput();
    ClipStarted.Raise(clip);
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound, float volumeScale) {
    PlayOnce(sound, AudibleVolume() * volumeScale, this);
}

void AudioSource::Pause() {
    if (state != State::Playing) {
        return;
    }
    state = State::Paused;
    if (output) {
        output->pause();
    }
}

void AudioSource::UnPause() {
    if (state == State::Paused) {
        state = State::Playing;
        StartOutput();
    }
}

void AudioSource::Stop() {
    state = State::Stopped;
    time = 0;
    if (output) {
        output->stop();
    }
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the range is empty and the time becomes 0.
    time = Maths::Clamp(seconds, 0, clip ? clip->Length() : 0);
    wasTimeSet = true;
    if (IsPlaying()) {
        StartOutput();
    }
}

float AudioSource::AudibleVolume() const {
    return Mute() || !IsActiveAndEnabled() ? 0 : Maths::Clamp01(Volume());
}

void AudioSource::OnEnable() {
    if (PlayOnAwake()) {
        Play();
    }
}

void AudioSource::Update() {
    if (!IsPlaying()) {
        return;
    }
    wasTimeSet = false;
    time += Clock::UnscaledDeltaTime();
    if (Loop()) {
        // In a 2 s clip, 1.9 plus a step of 0.3 wraps to 0.2, so the overshoot is kept.
        time = Maths::Repeat(time, clip->Length());
    } else if (time >= clip->Length()) {
        // The device ends by itself, a little later.
        state = State::Stopped;
        time = 0;
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClipSource(const QUrl& url) {
    const QQmlContext* context = qmlContext(this);
    SetClip(AudioClip::Load(context && !url.isEmpty() ? context->resolvedUrl(url) : url));
}

void AudioSource::StartOutput() {
    if (!AudioDevice::IsAvailable()) {
        return;
    }
    if (!output) {
        output = new QMediaPlayer(this);
        output->setAudioOutput(new QAudioOutput(output));
    }
    output->setSource(clip->Source());
    ApplySettings();
    output->play();
    // Comes after setSource, as a position belongs to the source it was set on.
    output->setPosition(qRound64(time * MillisecondsPerSecond));
}

void AudioSource::ApplySettings() {
    if (output) {
        output->audioOutput()->setVolume(AudibleVolume());
        output->setLoops(Loop() ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    }
}

} // namespace Vexlin
