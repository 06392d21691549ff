/*
 * Keeps an `AudioSource` in step with a timeline. In each frame the mixer looks for the active
 * clip, adds up the weights of those that play, and lets `Follow` set the level and start, seek or
 * stop the sound through an `AudioTrackBinding`. The binding does nothing when it has no source,
 * so the mixer need only check for the binding itself.
 */
#include "core/playables/AudioTrack.h"

#include "core/playables/PlayClips.h"
#include "core/prefs/AppSettings.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

#include <algorithm>

namespace Vexlin {
namespace {

bool SoundEffectsOn() {
    return AppSettings::GetValueForSetting<bool>(AppSettings::SOUND_EFFECT_ENABLED);
}

class AudioMixerBehaviour : public TimelineBehaviour {
public:
    explicit AudioMixerBehaviour(bool stopOnComplete)
        : stopOnComplete(stopOnComplete), muted(!SoundEffectsOn()) {}

    void ProcessFrame(const TimelineFrame& frame) override {
        if (muted) {
            return;
        }
        float level = 0;
        // The predicate does two jobs: it tells which inputs play and sums their weights, so
        // `level` is ready only after the search.
        const int active = PlayClips::ActiveIndex(frame, [&](const TimelineInput& input) {
            const auto* clip = dynamic_cast<const AudioClipPlay*>(input.clip);
            const bool plays = clip && clip->Plays();
            level += plays ? input.weight : 0;
            return plays;
        });
        // Kept in a field because `OnPause` gets no frame to take it from.
        binding = frame.Binding<AudioTrackBinding>();
        if (binding) {
            Follow(frame, active, level);
        }
        playIndex = active;
    }

    void OnPause() override {
        if (binding && binding->IsPlaying()) {
            binding->Stop();
        }
    }

private:
    void Follow(const TimelineFrame& frame, int active, float level) {
        binding->SetLevel(level);
        const double t = frame.time;
        // The test for a negative index comes first, since -1 must not reach `inputs`.
        if (active < 0 ||
            (stopOnComplete && (t == frame.duration || HasPlayedOut(*frame.inputs[active].clip, t)))) {
            if (binding->IsPlaying()) {
                binding->Stop();
            }
        } else if (binding->IsActiveInTree() && frame.deltaTime > 0) {
            // From 2.0 with a delta of 0.02, a time of 2.5 is a jump, as it lies past 2.02, and
            // the sound starts afresh at the new place. The first frame counts as one too, because
            // `previousTime` begins at the lowest double.
            const bool jumped = previousTime + frame.deltaTime < t;
            if (!binding->IsPlaying() || jumped || active != playIndex) {
                binding->Play(float(t - frame.inputs[active].clip->Start()));
            }
        }
        previousTime = t;
    }

    /// A clip longer than its sound ends with the sound.
    bool HasPlayedOut(const TimelineClip& clip, double t) const {
        // A sound of 2 seconds in a clip that starts at 3 is over at 5, even if the clip lasts
        // until 9. Without a sound the clip's own duration counts.
        const AudioClipPtr sound = binding->GetAudioClip();
        const double duration = sound ? sound->Length() : clip.Duration();
        return duration <= t - clip.Start();
    }

    bool stopOnComplete;
    /// Read once: a sound switched on meanwhile waits for the next play.
    bool muted;
    Ref<AudioTrackBinding> binding;
    double previousTime = std::numeric_limits<double>::lowest();
    int playIndex = -1;
};

} // namespace

void AudioTrackBinding::Awake() {
    // A source that is already set is kept; the object's own component only fills the gap.
    if (!audioSource) {
        audioSource = GetComponent<AudioSource>();
    }
}

AudioClipPtr AudioTrackBinding::GetAudioClip() const {
    return audioSource ? audioSource->Clip() : nullptr;
}

bool AudioTrackBinding::IsPlaying() const {
    return audioSource && audioSource->IsPlaying();
}

void AudioTrackBinding::SetLevel(float level) {
    if (audioSource) {
        audioSource->SetVolume(volume * level);
    }
}

void AudioTrackBinding::Play(float time) {
    // Here the setting is read at every play, unlike the mixer's `muted`, and only if
    // `trackSoundSettings` asks for it. The test for a sound also guards the `Length` call below.
    if (!audioSource || !audioSource->Clip() || (trackSoundSettings && !SoundEffectsOn())) {
        return;
    }
    audioSource->SetTime(std::clamp(time, 0.0F, audioSource->Clip()->Length()));
    audioSource->Play();
}

void AudioTrackBinding::Stop() {
    if (audioSource) {
        audioSource->Stop();
    }
}

std::unique_ptr<TimelineBehaviour> AudioTrack::CreateMixer() {
    return std::make_unique<AudioMixerBehaviour>(stopOnComplete);
}

} // namespace Vexlin
