/*
 * Writes shader values at run time, for graphics, listed materials, renderer slots, particle
 * systems and a camera's sky. An adjustor makes its material on the first `UpdateMaterial`, lets
 * the subclass fill it through `SetMaterialProperties`, and then hands that one instance to its
 * graphics. `AnimateMaterialProperty` and the particle controller instead compare a value with the
 * last one seen and act when it differs. The controller runs `Init` on its groups before fading
 * them, since fades are computed from the colours recorded there.
 */
#include "ui/art/MaterialAdjustor.h"

#include "engine/controls/Graphic.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ShaderProperties.h"
#include "engine/space/Camera.h"
#include "engine/space/Renderer.h"
#include "engine/time/Clock.h"
#include "ui/fields/TextureFields.h"

namespace Vexlin {
namespace {

// Compared with a squared length, so it stands for a distance of 0.00001; a colour step of 1/255
// gives about 0.000015 and still counts as a change.
constexpr float SameColor = 1e-10F;

/// Each byte over 255, as a colour of the model is kept.
Color ByteColor(const QColor& color) {
    return Color::FromBytes(color.red(), color.green(), color.blue(), color.alpha());
}

QVector4D AsVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

void MaterialAdjustor::UpdateMaterial() {
    Guarded([&] {
        if (graphics.Items().isEmpty() || assignedShader.isEmpty()) {
            return;
        }
        // Made once and then reused, so a later change of `assignedShader` does not reach it.
        if (!instancedMaterial) {
            instancedMaterial = Material::Create(assignedShader, this);
        }
        SetMaterialProperties();
        for (const Ref<Graphic>& graphic : graphics) {
            if (!graphic) {
                continue;
            }
            graphic->SetMaterial(instancedMaterial);
            // Rebuilds the graphic with its new material.
            if (graphic->IsActiveInTree()) {
                graphic->Object()->SetActive(false);
                graphic->Object()->SetActive(true);
            }
        }
    });
}

Ref<Material> MaterialAdjustor::InstancedMaterial() const {
    return instancedMaterial;
}

// Needs `instancedMaterial`, so it must have been made first; the subclasses call this at the end
// of their settings. A mode outside the list leaves both factors as they were.
void MaterialAdjustor::SetBlendMode() {
    std::pair<float, float> factors;
    switch (blendMode) {
    case BlendMode::Transparency:
        factors = {5, 10};
        break;
    case BlendMode::Add:
        factors = {1, 1};
        break;
    case BlendMode::Multiply:
        factors = {2, 0};
        break;
    case BlendMode::Multiply2X:
        factors = {2, 3};
        break;
    default:
        return;
    }
    instancedMaterial->SetFloat(ShaderProperties::SourceBlend, factors.first);
    instancedMaterial->SetFloat(ShaderProperties::DestinationBlend, factors.second);
}

// Clears the material of the listed graphics, even one set by others since, so that they do not go
// on using the adjustor's own.
void MaterialAdjustor::OnDestroy() {
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->SetMaterial({});
        }
    }
}

void UiGradientMaterialAdjustor::SetMaterialProperties() {
    Material& material = *instancedMaterial;
    material.SetFloat("_ClipValue", cutOffValue);
    material.SetFloat("_Add", add);
    material.SetFloat("_Multiply", multiply);
    // 1 for a listed channel, else 0: a list of `Red` and `Blue` gives the vector 1, 0, 1, 0.
    const auto masked = [&](ColorMask mask) { return colorMasks.contains(int(mask)) ? 1.0F : 0.0F; };
    material.SetVector("_ColorChannelMask",
                       {masked(ColorMask::Red), masked(ColorMask::Green), masked(ColorMask::Blue), 0});
    material.SetColor("_Color1", ByteColor(color1));
    material.SetColor("_Color2", ByteColor(color2));
    // Counts the colours beyond the first two: 2 is sent as 0 and 5 as 3.
    material.SetFloat("_Colorcount", float(macColorCount - 2));
    // Colours past the count are not written, so the material keeps what it had for them.
    if (macColorCount > 2) {
        material.SetColor("_Color3", ByteColor(color3));
    }
    if (macColorCount > 3) {
        material.SetColor("_Color4", ByteColor(color4));
    }
    if (macColorCount > 4) {
        material.SetColor("_Color5", ByteColor(color5));
    }
    SetBlendMode();
}

void UiImageBaseMaterialAdjustor::SetMaterialProperties() {
    Material& material = *instancedMaterial;
    material.SetFloat("_GraphicColorControl", float(graphicColorMode));
    material.SetFloat("_GraphicAlphaControl", float(graphicAlphaMode));
    // A preset overwrites the authored `greyscaleWeights`, which `GreyscaleWeights` then returns
    // too. `None` keeps the weights in place, so going back to it from `GreyscaleRed` leaves 1, 0,
    // 0, 1.
    switch (greyscaleMode) {
    case GreyscaleMode::Greyscale:
        greyscaleWeights = {0.299F, 0.587F, 0.114F, 1};
        break;
    case GreyscaleMode::GreyscaleRed:
        greyscaleWeights = {1, 0, 0, 1};
        break;
    case GreyscaleMode::GreyscaleGreen:
        greyscaleWeights = {0, 1, 0, 1};
        break;
    case GreyscaleMode::GreyscaleBlue:
        greyscaleWeights = {0, 0, 1, 1};
        break;
    case GreyscaleMode::None:
        break;
    }
    material.SetColor("_MultiplyColor", ByteColor(multiplyColor));
    material.SetColor("_AddColor", ByteColor(addColor));
    material.SetVector("_GreyScaleWeights", greyscaleWeights);
    material.SetFloat("_SetGreyScale", setGreyScale ? 1 : 0);
    material.SetFloat("_SetGreyScaleMask", setGreyscaleAsAlpha ? 1 : 0);
    const auto inverted = [&](InvertMode mode) { return invertModes.contains(int(mode)) ? 1.0F : 0.0F; };
    material.SetFloat("_InvertRed", inverted(InvertMode::InvertRed));
    material.SetFloat("_InvertGreen", inverted(InvertMode::InvertGreen));
    material.SetFloat("_InvertBlue", inverted(InvertMode::InvertBlue));
    material.SetFloat("_InvertAlpha", inverted(InvertMode::InvertAlpha));
    SetBlendMode();
}

// The `delta` fields hold the value last applied, not a difference. They are stored before
// `Apply`, so a target added later gets the value at the next change.
void AnimateMaterialProperty::Update() {
    switch (valueType) {
    case ValueType::COLOR: {
        const Color color = colorValue;
        const QVector4D difference = AsVector(color) - AsVector(deltaColorValue);
        if (QVector4D::dotProduct(difference, difference) >= SameColor) {
            deltaColorValue = color;
            Apply([&](Material& material) { material.SetColor(property, color); });
        }
        break;
    }
    case ValueType::VECTOR: {
        const QVector4D difference = vectorValue - deltaVectorValue;
        if (QVector4D::dotProduct(difference, difference) >= SameColor) {
            deltaVectorValue = vectorValue;
            Apply([&](Material& material) { material.SetVector(property, vectorValue); });
        }
        break;
    }
    case ValueType::FLOAT:
        if (floatValue != deltaFloatValue) {
            deltaFloatValue = floatValue;
            Apply([&](Material& material) { material.SetFloat(property, floatValue); });
        }
        break;
    }
}

// Writes into the materials the targets already use, so whatever shares such a material changes
// too. Graphics without a material and empty slots are passed over.
void AnimateMaterialProperty::Apply(const std::function<void(Material&)>& set) const {
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic && graphic->GetMaterial()) {
            set(*graphic->GetMaterial());
        }
    }
    for (const Ref<Material>& material : materials) {
        if (material) {
            set(*material);
        }
    }
    for (const Ref<Fields::RendererIndexedMaterial>& entry : renderers) {
        const Ref<Renderer> renderer = entry ? entry->renderer.GetRef() : Ref<Renderer>();
        if (const Ref<Material> material =
                renderer ? renderer->GetMaterial(entry->materialIndex) : Ref<Material>()) {
            set(*material);
        }
    }
}

QString UiGroupParticleSystemGroup::ColorProperty() const {
    return overrideMaterialProperty ? overrideMaterialPropertyName : ShaderProperties::MainColor;
}

// Must see the unfaded colours: run after a fade, it would record the faded ones as the base.
void UiGroupParticleSystemGroup::Init() {
    colorLookup.clear();
    for (const Ref<ParticleSystem>& system : particles) {
        for (const Ref<Material>& material : system->GetMaterials()) {
            if (material) {
                colorLookup.append({material, material->GetColor(ColorProperty())});
            }
        }
    }
}

void UiGroupParticleSystemGroup::SetParticlesActive(bool state) {
    for (const Ref<ParticleSystem>& system : particles) {
        if (state) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

void UiGroupParticleSystemGroup::UpdateParticle(float alpha) {
    for (const auto& [material, base] : colorLookup) {
        if (!material) {
            continue;
        }
        Color faded = base;
        if (option == BlendOptions::Additive) {
            faded = Color(base.r * alpha, base.g * alpha, base.b * alpha, base.a);
        } else if (option == BlendOptions::Transparency) {
            faded = base.WithAlpha(base.a * alpha);
        }
        material->SetColor(ColorProperty(), faded);
    }
}

void UiGroupParticleSystemController::Awake() {
    for (const Ref<UiGroupParticleSystemGroup>& group : particleGroups) {
        group->Init();
    }
    // Counts as already applied, so `Update` waits for the first change.
    deltaAlpha = canvasGroup ? canvasGroup->Alpha() : 1;
}

void UiGroupParticleSystemController::Update() {
    if (!canvasGroup) {
        return;
    }
    const float alpha = canvasGroup->Alpha();
    if (alpha == deltaAlpha) {
        return;
    }
    if (alpha != 0) {
        // The flag is read and cleared in one go, so the systems are started once on leaving zero.
        // Alpha going 1, 0.4, 0, 0.2 fades, stops, then plays and fades again.
        if (std::exchange(particlesDisabled, false)) {
            SetParticlesActive(true);
        }
        UpdateParticles(alpha);
    } else {
        SetParticlesActive(false);
        particlesDisabled = true;
    }
    deltaAlpha = alpha;
}

void UiGroupParticleSystemController::SetParticlesActive(bool state) {
    for (const Ref<UiGroupParticleSystemGroup>& group : particleGroups) {
        group->SetParticlesActive(state);
    }
}

void UiGroupParticleSystemController::UpdateParticles(float alpha) {
    for (const Ref<UiGroupParticleSystemGroup>& group : particleGroups) {
        group->UpdateParticle(alpha);
    }
}

void RotateSky::Update() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (const Ref<Material> sky = camera ? camera->Sky() : Ref<Material>()) {
        // Worked out from the clock's time rather than added up, so it does not depend on the
        // frame rate; at a speed of 1.2, time 100 gives 120.
        sky->SetFloat("_Rotation", float(Clock::Time()) * rotateSpeed);
    }
}

} // namespace Vexlin
