#include "engine/space/Renderer.h"

#include <QQuickItem>

#include <utility>

namespace Vexlin {

Ref<Material> Renderer::SharedMaterial(int slot) const {
    return slot == 0 && !materials[0] ? Ref(&DefaultMaterial()) : materials[slot];
}

Ref<Material> Renderer::GetMaterial(int slot) {
    const Ref<Material> material = SharedMaterial(slot);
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

std::vector<Surface> Renderer::Surfaces(const QMatrix4x4& cameraToWorld) const {
    std::vector<Surface> surfaces;
    if (leftOut) {
        return surfaces;
    }
    Surface surface = Geometry(cameraToWorld);
    for (int slot = 0; surface.mesh && slot < MaterialCount(); ++slot) {
        surface.material = SharedMaterial(slot).Get();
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
