/*
 * Resolves what a renderer draws: `Surfaces` takes the shape from `Geometry` and makes one surface
 * per material slot, with the values of the property blocks laid over the material. A sheet that
 * only adds light can hand its drawing to the face beneath it. Both sides then decide through
 * `LightDrawnHere`, so the light is drawn either by the face or by the sheet, not by both. Setters
 * that change the picture raise the revision.
 */
#include "engine/space/Renderer.h"

#include "engine/rendering/ShaderProperties.h"

#include <QQuickItem>

#include <utility>

namespace Vexlin {

Ref<Material> Renderer::SharedMaterial(int slot) const {
    return slot == 0 && !materials[0] ? Ref(&DefaultMaterial()) : materials[slot];
}

Ref<Material> Renderer::GetMaterial(int slot) {
    const Ref<Material> material = SharedMaterial(slot);
    // A material whose parent is this renderer or its item counts as its own; another, such as the
    // shared default, is copied first, so that changes to it stay with this renderer.
    if (material && material->parent() != this && material->parent() != Item()) {
        SetMaterial(material->Copy(this), slot);
    }
    return SharedMaterial(slot);
}

QList<Ref<Material>> Renderer::GetMaterials() {
    QList<Ref<Material>> own;
    for (int slot = 0; slot < MaterialCount(); ++slot) {
        own.append(GetMaterial(slot));
    }
    return own;
}

void Renderer::SetMaterial(const Ref<Material>& material, int slot) {
    if (slot < 0) {
        return;
    }
    // Grows the list but does not shrink it. Setting slot 2 on an empty list gives three slots:
    // slot 0 falls back to the default material and slot 1 stays empty.
    materials.Items().resize(std::max(MaterialCount(), slot + 1));
    materials.Items()[slot] = material;
    MarkChanged();
}

void Renderer::SetMaterials(const QList<Ref<Material>>& list) {
    materials.Items() = list;
    MarkChanged();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int slot) {
    blocks.insert(slot, block);
    MarkChanged();
}

void Renderer::SetLeftOut(bool value) {
    if (std::exchange(leftOut, value) != value) {
        MarkChanged();
    }
}

void Renderer::SetLightOn(Renderer* face, const Shader* shader) {
    // Leaves the former face first, so that setting the same face twice keeps one entry in its
    // list. The former face, the new one and this renderer are all marked, since the picture of
    // each may change.
    if (litFace) {
        litFace->sheetsOver.removeAll(Ref<Renderer>(this));
        litFace->MarkChanged();
    }
    litFace = face;
    faceShader = face ? shader : nullptr;
    if (face && shader) {
        // Sheets that are gone leave null references behind, which are cleared before the list
        // grows.
        face->sheetsOver.removeIf([](const Ref<Renderer>& sheet) { return !sheet; });
        face->sheetsOver.append(this);
        face->MarkChanged();
    }
    MarkChanged();
}

QList<QVector4D> Renderer::ValueAsDrawn(int slot, const QString& name) const {
    // The slot's own block is asked before the one for every slot. If only the latter holds the
    // name, its value is used; the material comes last.
    for (const int blockSlot : {slot, EverySlot}) {
        if (const auto block = blocks.constFind(blockSlot); block != blocks.cend() && block->Contains(name)) {
            return block->GetVectorArray(name);
        }
    }
    const Ref<Material> material = SharedMaterial(slot);
    return material ? material->GetVectorArray(name) : QList<QVector4D>();
}

bool Renderer::CanLightItsFace() const {
    // If the face is not drawn itself, it cannot carry the light, so its state counts here as much
    // as the sheet's own.
    if (!litFace || !faceShader || leftOut || !IsActiveAndEnabled() || MaterialCount() != 1 ||
        !SharedMaterial(0) || litFace->leftOut || !litFace->IsActiveAndEnabled()) {
        return false;
    }
    // Added light alone is a plain sum over the face; the other blends are not, nor is one that scales the
    // light by an alpha that the shader leaves at zero.
    static const QList<QVector4D> one{{1, 0, 0, 0}};
    // Blend factors are compared as stored, as a one-element vector array. A factor set nowhere
    // comes back as an empty list and so does not count as one.
    return ValueAsDrawn(0, ShaderProperties::SourceBlend) == one &&
           ValueAsDrawn(0, ShaderProperties::DestinationBlend) == one && litFace->CanTakeLight();
}

bool Renderer::CanTakeLight() const {
    if (MaterialCount() < 1 || !SharedMaterial(0)) {
        return false;
    }
    // The face variant draws the face as the plain shader does, and a multiplying face would scale the light
    // by what lies behind it.
    const Material::BlendMode mode = Material::BlendOf(ValueAsDrawn(0, ShaderProperties::SourceBlend),
                                                       ValueAsDrawn(0, ShaderProperties::DestinationBlend));
    return &SharedMaterial(0)->GetShader() == &Shader::Default() && mode != Material::BlendMode::Multiply &&
           mode != Material::BlendMode::Multiply2X;
}

const Renderer* Renderer::LightDrawnHere() const {
    for (const Ref<Renderer>& sheet : sheetsOver) {
        // The link is checked from both ends, and the first sheet in the list that qualifies wins.
        // Further sheets over the same face draw themselves as usual.
        if (sheet && sheet->litFace.Get() == this && sheet->CanLightItsFace()) {
            return sheet.Get();
        }
    }
    return nullptr;
}

Surface Renderer::WithLightOf(const Renderer& sheet, Surface surface) const {
    const Ref<Material> own = SharedMaterial(0);
    surface.material = sheet.SharedMaterial(0).Get();
    surface.shader = sheet.faceShader;
    surface.renderQueue = own->RenderQueue();
    surface.texture = own->MainTexture();
    // Block values merge in the order of `ValueAsDrawn`: the slot's own go on last and win over
    // those for every slot.
    surface.overrides = sheet.blocks.value(EverySlot);
    if (sheet.blocks.contains(0)) {
        surface.overrides.Merge(sheet.blocks.value(0));
    }
    // What draws the face's own picture is the face's, set or not (an empty value reads as unset); the rest
    // of the values are the light's.
    for (const QString& name :
         {ShaderProperties::MainTextureTransform, ShaderProperties::SourceBlend,
          ShaderProperties::DestinationBlend, ShaderProperties::Cull, ShaderProperties::ColorMask,
          ShaderProperties::StencilReference, ShaderProperties::StencilComparison,
          ShaderProperties::StencilOperation, ShaderProperties::AlphaClip}) {
        surface.overrides.SetVectorArray(name, ValueAsDrawn(0, name));
    }
    // The main colour stays the light's, so the face's colour travels under a name of its own.
    surface.overrides.SetVectorArray(ShaderProperties::FaceColor,
                                     ValueAsDrawn(0, ShaderProperties::MainColor));
    return surface;
}

std::vector<Surface> Renderer::Surfaces(const QMatrix4x4& cameraToWorld) const {
    std::vector<Surface> surfaces;
    // Asks the face the same question that the face asks itself below, which keeps the two in
    // step: what the sheet leaves out here is what the face takes over.
    if (leftOut || (litFace && litFace->LightDrawnHere() == this)) {
        return surfaces;
    }
    Surface surface = Geometry(cameraToWorld);
    const Renderer* sheet = surface.mesh ? LightDrawnHere() : nullptr;
    for (int slot = 0; surface.mesh && slot < MaterialCount(); ++slot) {
        if (slot == 0 && sheet) {
            // `surface` is passed by value, so the light's shader, queue and texture do not leak
            // into the later slots.
            surfaces.push_back(WithLightOf(*sheet, surface));
            continue;
        }
        surface.material = SharedMaterial(slot).Get();
        // The same surface is reused for each slot, so the overrides start afresh here; values
        // merged for one slot would otherwise carry over to the next.
        surface.overrides = blocks.value(EverySlot);
        surface.overrides.Merge(blocks.value(slot));
        surfaces.push_back(surface);
    }
    return surfaces;
}

Material& Renderer::DefaultMaterial() const {
    static Material plain;
    return plain;
}

} // namespace Vexlin
