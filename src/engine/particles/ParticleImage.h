#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/SurfaceItem.h"

namespace Vexlin {

/// A particle system in the user interface. It needs no camera: it draws in its own item, around that item's
/// centre, in canvas units with y up, and is ordered, clipped and faded with it.
class ParticleImage : public ParticleSystem {
    Q_OBJECT
    QML_ELEMENT

public:
    using ParticleSystem::ParticleSystem;

protected:
    Ref<ParticleSystem> AddSameKindTo(const Ref<SceneObject>& object) const override;
    QMatrix4x4 LocalToWorld() const override;
    void SetShown(bool isShown) override;
    void Awake() override;

private:
    std::vector<Surface> FlatSurfaces() const;
    void Redraw();

    std::unique_ptr<SurfaceItem> view;
    quint64 drawnRevision = 0;
};

} // namespace Vexlin
