/*
 * Steers a particle system from the timeline: each frame the mixer asks PlayClips for the active
 * clip and compares it, the time and its own playing flag with the last frame. Only a difference
 * starts, restarts or stops the system.
 */
#include "core/playables/ParticleTrack.h"

#include "core/playables/PlayClips.h"
#include "engine/particles/ParticleSystem.h"

namespace Vexlin {
namespace {

class ParticleMixerBehaviour : public TimelineBehaviour {
public:
    explicit ParticleMixerBehaviour(bool stopOnComplete) : stopOnComplete(stopOnComplete) {}

    void ProcessFrame(const TimelineFrame& frame) override {
        const int active = PlayClips::ActiveIndex(frame);
        system = frame.Binding<ParticleSystem>();
        if (system) {
            const double t = frame.time;
            if (active < 0 || (stopOnComplete && t == frame.duration)) {
                // The exchange clears the flag as it tests it, so Stop goes out once and not on
                // every frame outside a clip.
                if (std::exchange(isPlaying, false)) {
                    system->Stop();
                }
            } else if (system->IsActiveInTree() && frame.deltaTime > 0) {
                // From 2.0 with a delta of 0.5, a time of 2.5 follows on, while 5.0 is a jump and
                // simulates the system afresh from the clip's start.
                const bool jumped = previousTime + frame.deltaTime < t;
                if (!isPlaying || jumped || active != playIndex) {
                    system->Simulate(float(t - frame.inputs[active].clip->Start()));
                    system->Play();
                    isPlaying = true;
                }
            }
            previousTime = t;
        }
        playIndex = active;
    }

    void OnPause() override {
        if (stopOnComplete && system && std::exchange(isPlaying, false)) {
            system->Stop();
        }
    }

private:
    bool stopOnComplete;
    Ref<ParticleSystem> system;
    /// So that the first frame counts as a jump.
    double previousTime = std::numeric_limits<double>::lowest();
    int playIndex = -1;
    bool isPlaying = false;
};

} // namespace

std::unique_ptr<TimelineBehaviour> ParticleTrack::CreateMixer() {
    return std::make_unique<ParticleMixerBehaviour>(stopOnComplete);
}

} // namespace Vexlin
