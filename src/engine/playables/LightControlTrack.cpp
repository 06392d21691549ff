/*
 * Blends a light's colour, intensity and range from its weighted clips, and gives the weight the
 * clips leave to the light's own values. Those values are noted on the first frame with a bound
 * light, before anything is written, and OnStop puts them back. Clearing isInitiated there makes
 * the next run note them afresh.
 */
#include "engine/playables/LightControlTrack.h"

#include "engine/playables/ColorBlend.h"
#include "engine/space/Light.h"

namespace Vexlin {
namespace {

class LightControlMixer : public TimelineBehaviour {
public:
    void ProcessFrame(const TimelineFrame& frame) override {
        light = frame.Binding<Light>();
        if (!light) {
            return;
        }
        if (!isInitiated) {
            defaultColor = light->LightColor();
            defaultIntensity = light->Intensity();
            defaultRange = light->Range();
            isInitiated = true;
        }
        Color color;
        float intensity = 0;
        float range = 0;
        float totalWeight = 0;
        for (const TimelineInput& input : frame.inputs) {
            const auto* clip = static_cast<const LightControlClip*>(input.clip);
            color = color + Color(clip->color) * input.weight;
            intensity += input.weight * clip->intensity;
            range += input.weight * clip->range;
            totalWeight += input.weight;
        }
        light->SetLightColor(BlendTowards(color, defaultColor, 1 - totalWeight));
        // A clip of intensity 4 at weight 0.25 on a light of intensity 1 gives 1 + 0.75 * 1 =
        // 1.75. With no inputs the sum is 0 and the light gets its own value back.
        light->SetIntensity(intensity + (1 - totalWeight) * defaultIntensity);
        light->SetRange(range + (1 - totalWeight) * defaultRange);
    }

    void OnStop() override {
        if (light) {
            light->SetLightColor(defaultColor);
            light->SetIntensity(defaultIntensity);
            light->SetRange(defaultRange);
        }
        isInitiated = false;
    }

private:
    Ref<Light> light;
    bool isInitiated = false;
    Color defaultColor;
    float defaultIntensity = 0;
    float defaultRange = 0;
};

} // namespace

std::unique_ptr<TimelineBehaviour> LightControlTrack::CreateMixer() {
    return std::make_unique<LightControlMixer>();
}

} // namespace Vexlin
