/*
 * Plays clips through an audio source: a fixed one, a random one, or one whose volume is ramped.
 * In the first two kinds, Repeat layers one-shots, while the other policies replace the source's
 * clip and start it again. The random kind draws its clip ahead, so that its duration is known
 * before the play. The fading kind moves the volume frame by frame in a routine, and a new fade
 * stops the one before.
 */
#include "ui/effects/SoundEffect.h"

#include "core/utility/Check.h"
#include "engine/media/AudioSource.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/effects/CompositeEffect.h"

#include <algorithm>

namespace Vexlin {

std::optional<float> SoundEffect::Duration() const {
    return clip ? std::optional(clip->Length()) : std::nullopt;
}

Ref<AudioSource> SoundEffect::Audio() {
    if (!mySource) {
        mySource = GetComponent<AudioSource>();
    }
    // A missing source is reported and then added, so callers use the result without a null check.
    if (!mySource) {
        WarnOfInvalidValue(typeid(*this), "Audio");
        mySource = AddComponent<AudioSource>();
    }
    return mySource;
}

void SoundEffect::CheckSettings() {
    Check(this, clip, "clip");
    const Ref<AudioSource> source = Audio();
    // Only a play may start the sound, and a looping source would outlast the length that
    // PlayEffect reports.
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
}

std::optional<float> SoundEffect::PlayEffect() {
    const Ref<AudioSource> source = Audio();
    if (!clip) {
        return std::nullopt;
    }
    if (prevPlayChange == PrevPlayChange::Repeat) {
        // Overlapping plays do not cut each other off.
        source->PlayOneShot(clip);
    } else {
        source->Stop();
        source->SetClip(clip);
        if (source->IsEnabled()) {
            source->Play();
        }
    }
    return clip->Length();
}

void SoundEffect::Stop() {
    // The field is used instead of Audio(), so that a stop does not add a source.
    if (mySource) {
        mySource->Stop();
    }
    Effect::Stop();
}

QList<QUrl> RandomSoundEffect::ClipSources() const {
    QList<QUrl> urls;
    for (const AudioClipPtr& clip : randomClips) {
        urls.append(clip ? clip->Source() : QUrl());
    }
    return urls;
}

void RandomSoundEffect::SetClipSources(const QList<QUrl>& urls) {
    randomClips.clear();
    for (const QUrl& url : urls) {
        randomClips.append(AudioClip::Load(url));
    }
}

AudioClipPtr RandomSoundEffect::NextClip() const {
    // The draw is kept, so that Duration and the play that follows speak of the same clip.
    if (!nextClip) {
        nextClip = RandomClip();
    }
    return nextClip;
}

AudioClipPtr RandomSoundEffect::RandomClip() const {
    const std::optional<int> index = RandomDraw::Next(int(randomClips.size()), nonrepeatable, played);
    // Without an index the clip is null: the duration is then unknown and a play does nothing.
    return index ? randomClips[*index] : nullptr;
}

std::optional<float> RandomSoundEffect::Duration() const {
    const AudioClipPtr clip = NextClip();
    return clip ? std::optional(clip->Length()) : std::nullopt;
}

void RandomSoundEffect::CheckSettings() {
    const bool allLoaded =
        std::ranges::all_of(randomClips, [](const AudioClipPtr& clip) { return bool(clip); });
    // An empty list counts as all loaded, so emptiness is tested separately.
    Check(this, !randomClips.isEmpty() && allLoaded, "randomClips");
    mySource = GetComponent<AudioSource>();
    if (Check(this, mySource, "Audio") && prevPlayChange != PrevPlayChange::Repeat) {
        mySource->SetPlayOnAwake(false);
    }
}

std::optional<float> RandomSoundEffect::PlayEffect() {
    const AudioClipPtr clip = NextClip();
    if (!mySource || !clip) {
        return std::nullopt;
    }
    if (prevPlayChange == PrevPlayChange::Repeat) {
        mySource->PlayOneShot(clip, 1);
    } else {
        mySource->SetClip(clip);
        mySource->SetLoop(false);
        mySource->Play();
    }
    // From here on Duration describes the next play, which is why the length returned comes from
    // the local clip.
    nextClip = RandomClip();
    return clip->Length();
}

void RandomSoundEffect::Stop() {
    if (mySource) {
        mySource->Stop();
    }
    Effect::Stop();
}

void SoundFadeEffect::CheckSettings() {
    SoundEffect::CheckSettings();
    // Read before any fade has changed it, this is the volume that later fades climb back to.
    defaultVolume = Audio()->Volume();
}

std::optional<float> SoundFadeEffect::PlayEffect() {
    if (inverted) {
        FadeIn();
    } else {
        FadeOut();
    }
    return Duration();
}

void SoundFadeEffect::Stop() {
    SoundEffect::Stop();
    if (inverted) {
        FadeOut();
    } else {
        FadeIn();
    }
}

void SoundFadeEffect::OnEnable() {
    // The flag is cleared before the play, which may set it again if the object is inactive once
    // more.
    if (std::exchange(playOnEnable, false)) {
        Play();
    }
}

void SoundFadeEffect::FadeOut() {
    const Ref<AudioSource> source = Audio();
    if (!clip) {
        return;
    }
    // The start is put off until OnEnable; a FadeIn before then cancels it.
    if (!IsActiveInTree()) {
        playOnEnable = true;
        return;
    }
    fade.Stop();
    // Under the other policies a sound still playing keeps its present volume as the start of the
    // ramp.
    if (!source->IsPlaying() || prevPlayChange == PrevPlayChange::Interrupt) {
        source->Stop();
        source->SetVolume(0);
    }
    source->SetClip(clip);
    if (source->IsEnabled()) {
        source->Play();
        fade = Fade(defaultVolume, 1, fadeOutDuration);
    }
}

void SoundFadeEffect::FadeIn() {
    fade.Stop();
    playOnEnable = false;
    if (IsActiveInTree()) {
        const float base = fadeFromInitialVolume ? defaultVolume : Audio()->Volume();
        fade = Fade(base, 0, fadeInDuration);
    }
}

Routine SoundFadeEffect::Fade(float base, float factor, float duration) {
    const Ref<AudioSource> source = Audio();
    const float target = factor * base;
    float rate = 0;
    if (duration > 0) {
        // From 0 to a base of 0.8 in 0.5 s the rate is 1.6 a second, so a frame of 0.1 s adds
        // 0.16.
        rate = (target - source->Volume()) / duration;
    } else {
        // With a base of 0.8, factor 1 is cut to 0.8 and factor 0 gives silence; the rate stays 0,
        // which skips the loop.
        source->SetVolume(std::clamp(factor, 0.0F, base));
    }
    while ((rate < 0 && source->Volume() > target) || (rate > 0 && source->Volume() < target)) {
        co_await NextFrame();
        // The clamp keeps a long frame from overshooting, so the last step lands on the target and
        // ends the loop.
        source->SetVolume(std::clamp(source->Volume() + rate * Clock::DeltaTime(), 0.0F, base));
    }
    if (source->Volume() <= 0) {
        source->Stop();
    }
}

} // namespace Vexlin
