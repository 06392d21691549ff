/*
 * Switches the bound scene object on while at least one clip of the track has weight, and off
 * otherwise, which includes a track without clips.
 */
#include "engine/timeline/ActivationTrack.h"

namespace Vexlin {
namespace {

class ActivationMixer : public TimelineBehaviour {
public:
    void ProcessFrame(const TimelineFrame& frame) override {
        if (const Ref<SceneObject> object = frame.Binding<SceneObject>()) {
            object->SetActive(std::ranges::any_of(
                frame.inputs, [](const TimelineInput& input) { return input.weight > 0; }));
        }
    }
};

} // namespace

std::unique_ptr<TimelineBehaviour> ActivationTrack::CreateMixer() {
    return std::make_unique<ActivationMixer>();
}

} // namespace Vexlin
