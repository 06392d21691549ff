/*
 * Turns a field's value into a colour and tints a set of parts with it. A field parses the colour
 * or looks it up, then HandOver passes it to a transition together with the setters, or has the
 * setters apply it at once. For a blend, GenerateColorStore first takes a snapshot whose lists
 * match the setter's own by index, and ApplyColor is then called with that snapshot and a progress
 * from 0 to 1.
 */
#include "ui/fields/ColorSetterFields.h"

#include "engine/controls/Graphic.h"
#include "engine/particles/ParticleImage.h"
#include "engine/space/Light.h"
#include "ui/sequences/SequenceActionColorSetterTransition.h"

#include <cmath>

namespace Vexlin::Fields {

namespace {

float ToByteChannel(float channel) {
    // 0.5 becomes 127.5, which rounds to 128 in the default rounding mode and returns as 128/255;
    // -0.2 gives 0 and 1.4 gives 1.
    return std::nearbyint(std::clamp(channel, 0.0F, 1.0F) * 255.0F) / 255.0F;
}

Color StartColorOf(const ParticleSystem& system) {
    // The first colour stands for the whole gradient; an empty gradient counts as white.
    return system.startColor.colors.isEmpty() ? Color::White() : system.startColor.colors.first();
}

} // namespace

void HandOver(const Ref<SequenceActionColorSetterTransition>& transition,
              const QList<Ref<ColorPropertyFieldSetter>>& setters, Color color) {
    if (transition) {
        transition->Init(color, setters);
        // Tinting the setters here as well would show the final colour before the blend.
        return;
    }
    for (const Ref<ColorPropertyFieldSetter>& setter : setters) {
        setter->ApplyColor(color);
    }
}

Color ToByteColor(Color color) {
    return {ToByteChannel(color.r), ToByteChannel(color.g), ToByteChannel(color.b), ToByteChannel(color.a)};
}

void ColorPropertyFieldSetter::ApplyColor(Color color) {
    // Replaces the alpha alone: (1, 0, 0, 1) with an alpha of 0.5 becomes (1, 0, 0, 0.5).
    const Color adjusted = overrideAlpha ? color.WithAlpha(alpha) : color;
    for (const Ref<Graphic>& graphic : graphics) {
        graphic->SetColor(adjusted);
    }
    for (const Ref<ParticleSystem>& system : particleSystems) {
        system->startColor = ColorGradient(adjusted);
    }
    // Lights take the colour as it is: their alpha is no transparency.
    for (const Ref<Light>& light : lights) {
        light->SetLightColor(color);
    }
    for (const Ref<ParticleImage>& emitter : particleImages) {
        emitter->startColor = ColorGradient(adjusted);
    }
}

ColorPropertyFieldSetter::ColorStore ColorPropertyFieldSetter::GenerateColorStore() const {
    ColorStore store;
    for (const Ref<Graphic>& graphic : graphics) {
        // An empty entry still stores a white, which keeps the later colours at the index of their
        // parts.
        store.graphicsColors.append(graphic ? graphic->GetColor() : Color::White());
    }
    for (const Ref<ParticleSystem>& system : particleSystems) {
        store.particleSystemsColors.append(system ? StartColorOf(*system) : Color::White());
    }
    for (const Ref<Light>& light : lights) {
        store.lightsColors.append(light ? Color(light->LightColor()) : Color::White());
    }
    return store;
}

void ColorPropertyFieldSetter::ApplyColor(Color color, const ColorStore& store, float progress) {
    const float t = std::clamp(progress, 0.0F, 1.0F);
    const Color target = overrideAlpha ? color.WithAlpha(alpha) : color;
    const auto blend = [&](const QList<Color>& stored, int index) {
        // Blends from the stored colour and not from the part's present one, so repeated calls
        // don't add up: a channel going from 0.2 to 1 is 0.6 at progress 0.5, however often it is
        // applied.
        return Color::Lerp(stored.at(index), target, t);
    };
    // The shorter list ends the loop, so a part beyond the end of the snapshot keeps its colour.
    for (int index = 0; index < graphics.size() && index < store.graphicsColors.size(); ++index) {
        if (const Ref<Graphic> graphic = graphics.Items().at(index)) {
            graphic->SetColor(blend(store.graphicsColors, index));
        }
    }
    for (int index = 0; index < particleSystems.size() && index < store.particleSystemsColors.size();
         ++index) {
        if (const Ref<ParticleSystem> system = particleSystems.Items().at(index)) {
            system->startColor = ColorGradient(blend(store.particleSystemsColors, index));
        }
    }
    for (int index = 0; index < lights.size() && index < store.lightsColors.size(); ++index) {
        if (const Ref<Light> light = lights.Items().at(index)) {
            light->SetLightColor(blend(store.lightsColors, index));
        }
    }
}

Task<TaskOutcome> ColorSetterPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a colour"));
    }
    if (value.GetKind() == Value::Kind::Color) {
        ApplyColor(ToByteColor(value.To<Color>()));
        return Done();
    }
    const std::optional<Color> parsed = Color::TryParse(value.ToString());
    if (!parsed) {
        // Text that is no colour leaves the setters as they were and reports a warning.
        return Done({true, Warn("could not parse color [" + value.ToString() + "]")});
    }
    ApplyColor(ToByteColor(*parsed));
    return Done();
}

void ColorSetterPropertyField::ApplyColor(Color color) {
    HandOver(transition, colorSetters, color);
}

Task<TaskOutcome> ColorSetterMapPropertyField::SetValue(Value value) {
    if (value.IsNull()) {
        return Done(WrongValue(value, "a key"));
    }
    // Built from the pairs at the first value and then kept, so pairs changed later are not picked
    // up by this method.
    const QHash<QString, QColor>& map =
        lookup.Get([this] { return PairsOf<QColor>(keyPairs, &KeyColorPair::color); });
    // An unknown key takes the default colour without a warning.
    ApplyColor(map.value(value.ToString(), defaultColor));
    return Done();
}

void ColorSetterMapPropertyField::ApplyColor(Color color) {
    HandOver(transition, colorSetters, color);
}

} // namespace Vexlin::Fields
