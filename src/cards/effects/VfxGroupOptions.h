#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin::Collectibles {

/// The names of the groups in which an effect's steps and setters find their targets. The value 0 of the
/// renderer, graphic, particle and object groups always names what the effect's view hands over; the others
/// name groups that the effect's own assignments fill. Templates write them as `VfxGroups.LocalParticle`.
namespace VfxGroups {
Q_NAMESPACE
QML_NAMED_ELEMENT(VfxGroups)

enum class RendererGroupOptions {
    TransferedRenderers = 0,
    LocalRenderers = 100,
    LocalSecondaryRenderers = 200,
    LocalTertiaryRenderers = 300,
    EmbeddedRenderers = 400,
};
Q_ENUM_NS(RendererGroupOptions)

enum class GraphicGroupOptions {
    TransferedGraphics = 0,
    LocalGraphics = 100,
    LocalSecondaryGraphics = 200,
    LocalTertiaryGraphics = 300,
    EmbeddedGraphics = 400,
};
Q_ENUM_NS(GraphicGroupOptions)

enum class ParticleGroupOptions {
    TransferedParticle = 0,
    LocalParticle = 100,
    LocalSecondaryParticle = 200,
    LocalTertiarParticle = 300,
    EmbeddedParticles = 400,
};
Q_ENUM_NS(ParticleGroupOptions)

enum class ObjectGroupOptions {
    TransferedObjects = 0,
    /// The objects that own the transferred renderers, graphics and particle bindings.
    UseRenderers = 100,
    UseGraphics = 101,
    UseParticles = 102,
    LocalObjectGroup = 200,
    LocalSecondaryObjectGroup = 300,
    LocalTertiaryObjectGroup = 400,
    EmbeddedObjectGroup = 500,
};
Q_ENUM_NS(ObjectGroupOptions)

enum class MaterialOptions {
    LocalMaterial = 0,
    SurfaceMaterial = 100,
    PrimaryMaterial = 200,
    SecondaryMaterial = 300,
    TertiaryMaterial = 400,
    EmbeddedMaterial = 500,
};
Q_ENUM_NS(MaterialOptions)

} // namespace VfxGroups

using VfxGroups::GraphicGroupOptions;
using VfxGroups::MaterialOptions;
using VfxGroups::ObjectGroupOptions;
using VfxGroups::ParticleGroupOptions;
using VfxGroups::RendererGroupOptions;

} // namespace Vexlin::Collectibles
