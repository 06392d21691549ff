#pragma once

#include "engine/media/AudioClip.h"
#include "ui/effects/Effect.h"

#include <QUrl>

namespace Vexlin {

class AudioSource;

/// Plays a sound on the audio source of its object. Under `Repeat` the plays overlap.
class SoundEffect : public Effect {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl clip READ ClipSource WRITE SetClipSource)

public:
    using Effect::Effect;

    std::optional<float> Duration() const override;
    void Stop() override;

protected:
    void CheckSettings() override;
    std::optional<float> PlayEffect() override;
    /// Adds an audio source where there is none.
    Ref<AudioSource> Audio();

    AudioClipPtr clip;

private:
    QUrl ClipSource() const { return clip ? clip->Source() : QUrl(); }
    void SetClipSource(const QUrl& url) { clip = AudioClip::Load(url); }

    Ref<AudioSource> mySource;
};

/// Plays one of its sounds at random, if asked without repeating one until all have played.
class RandomSoundEffect : public Effect {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> randomClips READ ClipSources WRITE SetClipSources)

public:
    using Effect::Effect;

    std::optional<float> Duration() const override;
    void Stop() override;
    AudioClipPtr NextClip() const;
    AudioClipPtr RandomClip() const;

protected:
    void CheckSettings() override;
    std::optional<float> PlayEffect() override;

private:
    QList<QUrl> ClipSources() const;
    void SetClipSources(const QList<QUrl>& urls);

    AUTHORED(bool, nonrepeatable, false);

    QList<AudioClipPtr> randomClips;
    Ref<AudioSource> mySource;
    mutable AudioClipPtr nextClip;
    mutable QList<int> played;
};

/// Fades a sound in as it plays and out as it stops; `inverted` swaps the two.
class SoundFadeEffect : public SoundEffect {
    Q_OBJECT
    QML_ELEMENT

public:
    using SoundEffect::SoundEffect;

    void Stop() override;

protected:
    void CheckSettings() override;
    std::optional<float> PlayEffect() override;
    void OnEnable() override;

private:
    /// Starts the sound and brings it up to its own volume.
    void FadeOut();
    /// Brings the sound down to silence.
    void FadeIn();
    Routine Fade(float base, float factor, float duration);

    /// In seconds.
    AUTHORED(float, fadeOutDuration, 0.5F);
    AUTHORED(float, fadeInDuration, 0.5F);
    AUTHORED(bool, inverted, false);
    AUTHORED(bool, fadeFromInitialVolume, false);

    float defaultVolume = 1;
    bool playOnEnable = false;
    Routine fade;
};

} // namespace Vexlin
