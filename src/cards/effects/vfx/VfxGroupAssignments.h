#pragma once

#include "cards/effects/VfxGroupOptions.h"
#include "cards/effects/vfx/ParticleVfxBinding.h"
#include "engine/controls/Graphic.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"

namespace Vexlin::Collectibles {

/// A group of renderers that an effect object fills for its steps.
class VfxRendererGroupAssignment : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    VfxGroups::RendererGroupOptions Assignment() const { return assignment; }
    QList<Ref<Renderer>>& Assigned() { return assigned.Items(); }
    void Assign(const QList<Ref<Renderer>>& members) { assigned.Items() = members; }
    void Cleanup() {}

private:
    AUTHORED(::Vexlin::Collectibles::VfxGroups::RendererGroupOptions, assignment,
             VfxGroups::RendererGroupOptions::LocalRenderers);
    AUTHORED_LIST(Renderer, assigned);
};

/// A group of interface graphics that an effect object fills for its steps.
class VfxGraphicGroupAssignment : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    VfxGroups::GraphicGroupOptions Assignment() const { return assignment; }
    QList<Ref<Graphic>>& Assigned() { return assigned.Items(); }
    void Assign(const QList<Ref<Graphic>>& members) { assigned.Items() = members; }
    void Cleanup() {}

private:
    AUTHORED(::Vexlin::Collectibles::VfxGroups::GraphicGroupOptions, assignment,
             VfxGroups::GraphicGroupOptions::LocalGraphics);
    AUTHORED_LIST(Graphic, assigned);
};

/// A group of particle bindings that an effect object fills for its steps.
class VfxParticleGroupAssignment : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    VfxGroups::ParticleGroupOptions Assignment() const { return assignment; }
    QList<Ref<ParticleVfxBinding>>& Assigned() { return assigned.Items(); }
    void Assign(const QList<Ref<ParticleVfxBinding>>& members) { assigned.Items() = members; }
    void Cleanup() {}

private:
    AUTHORED(::Vexlin::Collectibles::VfxGroups::ParticleGroupOptions, assignment,
             VfxGroups::ParticleGroupOptions::LocalParticle);
    AUTHORED_LIST(ParticleVfxBinding, assigned);
};

/// A group of plain objects that an effect object fills for its steps.
class VfxGameObjectGroupAssignment : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    VfxGroups::ObjectGroupOptions Assignment() const { return assignment; }
    QList<Ref<SceneObject>>& Assigned() { return assigned.Items(); }
    void Assign(const QList<Ref<SceneObject>>& members) { assigned.Items() = members; }
    void Cleanup() {}

private:
    AUTHORED(::Vexlin::Collectibles::VfxGroups::ObjectGroupOptions, assignment,
             VfxGroups::ObjectGroupOptions::LocalObjectGroup);
    AUTHORED_LIST(SceneObject, assigned);
};

/// A material of an effect object. Steps change a copy made on first use, never the authored material.
class VfxMaterialGroupAssignment : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    VfxGroups::MaterialOptions Assignment() const { return assignment; }
    void Assign(const Ref<Material>& material) { assigned.SetSource(material.Get()); }
    /// The copy; none when nothing is assigned.
    Ref<Material> Assigned();
    /// Destroys the copy.
    void Cleanup();

private:
    AUTHORED(::Vexlin::Collectibles::VfxGroups::MaterialOptions, assignment,
             VfxGroups::MaterialOptions::LocalMaterial);
    AUTHORED_REF(Material, assigned);
    Ref<Material> instancedMaterial;
};

} // namespace Vexlin::Collectibles
