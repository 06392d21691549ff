/*
 * Blends lights and canvas graphics between an unfocused and a normal look by one focus value from
 * 0 to 1. Starting records the lights' intensities and gathers the graphics; the action then
 * computes from the recorded intensities, not the current ones, so repeated calls don't compound
 * the dimming.
 */
#include "cards/views/TemplateActionFocus.h"

#include "engine/controls/Graphic.h"
#include "engine/space/Light.h"

namespace Vexlin::Collectibles {

void TemplateActionFocus::Start() {
    TemplateAction::Start();
    focusLightDefaults.clear();
    for (const Ref<Light>& light : focusLights) {
        // A null light still takes a slot, because the two lists are matched by index.
        focusLightDefaults.append(light ? light->Intensity() : 0.0F);
    }
    UpdateCanvases(false);
}

void TemplateActionFocus::UpdateCanvases(bool /*force*/) {
    renderers.clear();
    for (const Ref<SceneObject>& canvas : focusCanvases) {
        if (canvas) {
            renderers += canvas->GetComponentsInChildren<Graphic>(Inactive::Include);
        }
    }
}

Task<bool> TemplateActionFocus::ExecuteAction(DisplayableItems::ActionParamsPtr parameters,
                                              CancellationToken /*token*/) {
    // Without parameters the value stays 0, which is fully unfocused.
    float value = 0;
    bool update = false;
    if (parameters) {
        parameters->TryGetParam(DisplayableItems::DisplayableItemActionParams::FOCUS_VALUE, value, 0.0F);
        parameters->TryGetParam(DisplayableItems::DisplayableItemActionParams::FOCUS_UPDATE, update, false);
    }
    value = std::clamp(value, 0.0F, 1.0F);
    if (update) {
        UpdateCanvases(false);
    }
    // A card focused before it started records its lights now.
    if (focusLightDefaults.isEmpty()) {
        for (const Ref<Light>& light : focusLights) {
            focusLightDefaults.append(light ? light->Intensity() : 0.0F);
        }
    }
    const qsizetype lights = std::min(focusLights.Items().size(), focusLightDefaults.size());
    for (qsizetype index = 0; index < lights; ++index) {
        if (const Ref<Light> light = focusLights.Items()[index]) {
            const float normal = focusLightDefaults[index];
            const float dimmed = normal * unfocusedLightValue;
            // With a normal intensity of 2, a share of 0.5 and a value of 0.5, dimmed is 1 and the
            // light gets 1.5.
            light->SetIntensity(dimmed + (normal - dimmed) * value);
        }
    }
    if (!focusCanvases.Items().isEmpty()) {
        // With an unfocused grey of 0.5, a value of 0.5 gives 0.75; a value of 1 gives white,
        // which leaves colours unchanged.
        const float grey = unfocusedImageValue + (1 - unfocusedImageValue) * value;
        // The grey multiplies what each part draws, as a fade does, so that coloured parts keep their colour.
        for (const Ref<Graphic>& graphic : renderers) {
            if (graphic) {
                graphic->CrossFadeColor(Color(grey, grey, grey, 1), 0);
            }
        }
    }
    return Task<bool>::Completed(true);
}

} // namespace Vexlin::Collectibles
