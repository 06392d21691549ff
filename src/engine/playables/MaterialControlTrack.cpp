/*
 * Blends one named float or colour property of a material from its weighted clips. Each frame
 * finds the material through the binding; the first frame that finds the property keeps the
 * material and its values, and later frames write the blend. OnStop puts the kept value back on
 * the kept material and lets go of it.
 */
#include "engine/playables/MaterialControlTrack.h"

#include "engine/controls/Graphic.h"
#include "engine/events/EngineLog.h"
#include "engine/playables/ColorBlend.h"
#include "engine/space/Renderer.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"

namespace Vexlin {
namespace {

class MaterialControlMixer : public TimelineBehaviour {
public:
    // The settings are copied: the mixer restores the material when its graph stops, which may be after the
    // track itself has gone.
    explicit MaterialControlMixer(const MaterialControlTrack& track)
        : propertyName(track.propertyName), propertyType(track.propertyType), easing(track.easing) {}

    void ProcessFrame(const TimelineFrame& frame) override {
        const Ref<Material> material = MaterialOf(frame);
        if (!material) {
            return;
        }
        const QString& name = propertyName;
        const bool isFloat = propertyType == MaterialControlTrack::PropertyType::Float;
        // adjustedMaterial also tells whether the values were noted. While the property is missing
        // it stays empty, so each frame looks again and logs the error again, and OnStop has
        // nothing to restore.
        if (!adjustedMaterial) {
            if (!material->HasProperty(name)) {
                EngineLog::Error(Format("Cant find property ({0}) of type ({1}) on material", name,
                                        EnumName(propertyType)));
                return;
            }
            // The first frame only notes what the material had.
            adjustedMaterial = material;
            // Both are read whatever propertyType is, but only the one it selects is blended and
            // restored.
            defaultFloatValue = material->GetFloat(name);
            defaultColor = material->GetColor(name);
            return;
        }
        float value = 0;
        Color color;
        float totalWeight = 0;
        for (const TimelineInput& input : frame.inputs) {
            const auto* clip = static_cast<const MaterialControlClip*>(input.clip);
            value += input.weight * clip->floatValue;
            color = color + Color(clip->colorValue) * input.weight;
            totalWeight += input.weight;
        }
        if (isFloat) {
            // The easing shapes the blended value itself.
            material->SetFloat(name, Ease::Get(value + (1 - totalWeight) * defaultFloatValue, easing));
        } else {
            // Here the easing shapes the share of the material's own colour instead. At a total
            // weight of 0.25 that share is the eased 0.75, which BlendTowards holds to 0 to 1 even
            // if the curve overshoots.
            material->SetColor(name, BlendTowards(color, defaultColor, Ease::Get(1 - totalWeight, easing)));
        }
    }

    void OnStop() override {
        if (!adjustedMaterial) {
            return;
        }
        if (propertyType == MaterialControlTrack::PropertyType::Float) {
            adjustedMaterial->SetFloat(propertyName, defaultFloatValue);
        } else {
            adjustedMaterial->SetColor(propertyName, defaultColor);
        }
        adjustedMaterial = {};
    }

private:
    // A graphic goes before a renderer: if one is bound, its material is the answer even when that
    // is empty, and the renderer is not tried.
    static Ref<Material> MaterialOf(const TimelineFrame& frame) {
        if (const Ref<Graphic> image = frame.Binding<Graphic>()) {
            return image->GetMaterial();
        }
        if (const Ref<Renderer> renderer = frame.Binding<Renderer>()) {
            return renderer->GetMaterial();
        }
        return {};
    }

    QString propertyName;
    MaterialControlTrack::PropertyType propertyType;
    Ease::Type easing;
    Ref<Material> adjustedMaterial;
    float defaultFloatValue = 0;
    Color defaultColor = Color::White();
};

} // namespace

std::unique_ptr<TimelineBehaviour> MaterialControlTrack::CreateMixer() {
    return std::make_unique<MaterialControlMixer>(*this);
}

} // namespace Vexlin
