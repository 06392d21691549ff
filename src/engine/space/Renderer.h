#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/rendering/Surface.h"
#include "engine/space/EnabledList.h"

namespace Vexlin {

/// Something that cameras draw while it is enabled: once for each of its material slots.
class Renderer : public Component {
    Q_OBJECT
    QML_ANONYMOUS

    AUTHORED_LIST(Material, materials);

public:
    using Component::Component;

    int MaterialCount() const { return std::max(static_cast<int>(materials.size()), 1); }
    /// The material in a slot, which other renderers may use too. Empty for a slot that does not exist.
    Ref<Material> SharedMaterial(int slot = 0) const;
    /// The material in a slot, to change for this renderer alone. One that was not declared in this renderer
    /// is first replaced by a copy.
    Ref<Material> GetMaterial(int slot = 0);
    QList<Ref<Material>> GetMaterials();
    void SetMaterial(const Ref<Material>& material, int slot = 0);
    /// Replaces every slot.
    void SetMaterials(const QList<Ref<Material>>& list);

    /// Values that override the materials on this renderer: in every slot, or in one, which then goes first.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot = EverySlot);
    MaterialPropertyBlock GetPropertyBlock(int slot = EverySlot) const { return blocks.value(slot); }

    /// Leaves the renderer out of every picture while it stays enabled: for one whose surfaces are known to
    /// change no pixel for now, which the rasteriser would fill all the same.
    void SetLeftOut(bool value);
    bool IsLeftOut() const { return leftOut; }

    /// Has `face` draw this renderer's light in its own pass, for a sheet that lies over the face on the same
    /// outline and only adds light: while both are active, enabled and not left out, and this one's material
    /// adds (blend factors one and one), and the face's first slot draws its picture with the plain shader in
    /// a blend that does not multiply, the face draws that slot with this one's material and values, through
    /// `faceShader` (which draws the face's picture with the light on top), and with its own picture, colour,
    /// blend, culling, stencil and queue; this one then draws nothing. Otherwise each draws as usual. A null
    /// face ends it. A face that several sheets light draws the first that can be drawn so.
    void SetLightOn(Renderer* face, const Shader* faceShader);
    /// The sheet whose light this renderer draws in its own pass for now, or null.
    const Renderer* LightDrawnHere() const;

    /// What to draw for a camera that stands as given.
    std::vector<Surface> Surfaces(const QMatrix4x4& cameraToWorld) const;
    /// Grows whenever the picture changes, other than by moving or through a material's values.
    quint64 Revision() const { return revision; }
    void MarkChanged() { ++revision; }

protected:
    /// A surface with only its mesh, its `toWorld` and its `hidesBackFaces` filled in.
    virtual Surface Geometry(const QMatrix4x4& cameraToWorld) const = 0;
    /// Fills the first slot while that is empty.
    virtual Material& DefaultMaterial() const;

    void OnEnable() override { entry.Join(); }
    void OnDisable() override { entry.Leave(); }

private:
    static constexpr int EverySlot = -1;

    /// A value of a slot as it is drawn: from the slot's block, else from every slot's, else the material's.
    QList<QVector4D> ValueAsDrawn(int slot, const QString& name) const;
    bool CanLightItsFace() const;
    /// Whether this renderer, as a face, draws its first slot so that a sheet's added light can be drawn in
    /// it.
    bool CanTakeLight() const;
    /// The first slot's surface drawn with `sheet`'s light on top.
    Surface WithLightOf(const Renderer& sheet, Surface surface) const;

    QHash<int, MaterialPropertyBlock> blocks;
    quint64 revision = 0;
    bool leftOut = false;
    Ref<Renderer> litFace;
    const Shader* faceShader = nullptr;
    QList<Ref<Renderer>> sheetsOver;
    EnabledList<Renderer>::Entry entry{this};
};

} // namespace Vexlin
