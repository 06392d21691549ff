#include "core/playables/VibrationTrack.h"

#include "core/feedback/VibrationManager.h"

namespace Vexlin {
namespace {

class VibrationMixerBehaviour : public TimelineBehaviour {
public:
    void ProcessFrame(const TimelineFrame& frame) override {
        if (!frame.isPlaying) {
            return;
        }
        float intensity = 0;
        for (const TimelineInput& input : frame.inputs) {
            intensity += input.weight * static_cast<const VibrationClip*>(input.clip)->intensity;
        }
        // Only where a clip asks for it: the device cannot vibrate softly, and would buzz through the gaps.
        if (intensity > 0) {
            VibrationManager::Vibrate(intensity);
        }
    }
};

} // namespace

std::unique_ptr<TimelineBehaviour> VibrationTrack::CreateMixer() {
    return std::make_unique<VibrationMixerBehaviour>();
}

} // namespace Vexlin
