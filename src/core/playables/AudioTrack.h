#pragma once

#include "engine/media/AudioClip.h"
#include "engine/objects/Component.h"
#include "engine/timeline/TimelineTrack.h"

namespace Vexlin {

class AudioSource;

/// What an audio track plays: the audio source beside it.
class AudioTrackBinding : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    AudioClipPtr GetAudioClip() const;
    bool IsPlaying() const;
    void SetLevel(float level);
    /// From that time into the clip, unless the user has switched sound effects off.
    void Play(float time);
    void Stop();

protected:
    void Awake() override;

private:
    /// Obeys the user's sound-effects switch.
    AUTHORED(bool, trackSoundSettings, true);
    AUTHORED(float, volume, 1);
    AUTHORED_REF(AudioSource, audioSource);
};

/// A stretch of sound on an audio track.
class AudioClipPlay : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineClip::TimelineClip;

    virtual bool Plays() const { return true; }
};

/// Plays nothing: laid over a play clip, it lowers the level as that clip's weight falls.
class AudioClipFade : public AudioClipPlay {
    Q_OBJECT
    QML_ELEMENT

public:
    using AudioClipPlay::AudioClipPlay;

    bool Plays() const override { return false; }
};

/// Plays the bound sound during its clips, in step with the timeline, and stops it where no clip is.
class AudioTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;

    /// Also stops the sound at the timeline's end, and once the sound has played out.
    AUTHORED(bool, stopOnComplete, true);
};

} // namespace Vexlin
