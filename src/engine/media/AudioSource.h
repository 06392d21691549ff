#pragma once

#include "engine/media/AudioClip.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"

class QMediaPlayer;

namespace Vexlin {

/// Plays sounds. Its state follows the engine's clock, so it behaves the same with and without a sound
/// device.
class AudioSource : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl clip READ ClipSource WRITE SetClipSource)

public:
    /// From 0 to 1.
    OBSERVABLE(float, volume, Volume, 1);
    OBSERVABLE(bool, mute, Mute, false);
    OBSERVABLE(bool, loop, Loop, false);
    /// Plays whenever it is enabled.
    OBSERVABLE(bool, playOnAwake, PlayOnAwake, false);

    /// Any clip has begun to sound.
    static inline Event<AudioClipPtr> ClipStarted;

    explicit AudioSource(QObject* parent = nullptr);

    /// Plays a clip to its end, whatever becomes of the caller.
    static void PlayDetached(const AudioClipPtr& sound, float level = 1);

    const AudioClipPtr& Clip() const { return clip; }
    /// Stops the clip that is playing.
    void SetClip(AudioClipPtr newClip);

    /// Starts the clip anew: from its beginning, or from the time set since it last played.
    Q_INVOKABLE void Play();
    /// Plays a clip over whatever else is sounding.
    void PlayOneShot(const AudioClipPtr& sound, float volumeScale = 1);
    void Pause();
    void UnPause();
    Q_INVOKABLE void Stop();
    bool IsPlaying() const { return state == State::Playing; }

    /// Seconds into the clip.
    float Time() const { return time; }
    void SetTime(float seconds);
    /// The volume after muting and disabling.
    float AudibleVolume() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    QUrl ClipSource() const { return clip ? clip->Source() : QUrl(); }
    void SetClipSource(const QUrl& url);
    void StartOutput();
    void ApplySettings();

    AudioClipPtr clip;
    State state = State::Stopped;
    float time = 0;
    bool wasTimeSet = false;
    QMediaPlayer* output = nullptr;
};

} // namespace Vexlin
