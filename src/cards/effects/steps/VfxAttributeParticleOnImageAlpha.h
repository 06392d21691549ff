#pragma once

#include "cards/effects/steps/CollectibleVfxAttribute.h"
#include "engine/geometry/Vector2.h"
#include "engine/geometry/Vector3.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Routine.h"

#include <QHash>

namespace Vexlin {
class Transform;
}

namespace Vexlin::Collectibles {

/// Makes particles rise from the bright parts of a card's artwork: it samples points on the meshes of some
/// renderers, keeps those whose place in a texture of the effect's material is white, and then, until it is
/// stopped, moves an emitter to a random kept point and lets every binding of a group emit one particle
/// there.
class VfxAttributeParticleOnImageAlpha : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    void Reset() override;
    bool HasPoints() const { return hasPoints; }
    /// The kept points of each sampled renderer, in its own space.
    const QHash<Transform*, QList<Vector3>>& Points() const { return pointLookup; }

    /// Vertex samples: every vertex strictly inside the texture whose pixel is white.
    void GetPointsFromVertices(const Mesh& mesh, Texture* texture, QList<Vector3>& points) const;
    /// Triangle samples: a point between each triangle's first edge and its third corner.
    void GetPointsFromTriangles(const Mesh& mesh, Texture* texture, QList<Vector3>& points) const;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitalizeEffect(const CollectibleVfxDataPtr& groupData);
    bool IsWhite(Texture& texture, Vector2 uv) const;
    Routine ParticleLoop();

    AUTHORED(Vexlin::Collectibles::VfxGroups::ParticleGroupOptions, selectedParticlGroup,
             ParticleGroupOptions::TransferedParticle);
    AUTHORED(QList<int>, selectedRenderGroups);
    AUTHORED(Vexlin::Collectibles::VfxGroups::MaterialOptions, selectedMaterialOption,
             MaterialOptions::LocalMaterial);
    AUTHORED(QString, selectedMaterialParameter);
    AUTHORED_REF(SceneObject, particleRoot);
    AUTHORED(int, textureWidth, 736);
    AUTHORED(int, textureHeight, 1024);
    AUTHORED(QString, emitIntervalMinMaxAttributeKey);
    AUTHORED(Vexlin::Vector2, emitIntervalDefault, Vector2(0.01F, 0.05F));
    AUTHORED(QString, offsetMinMaxAttributeKey);
    AUTHORED(Vexlin::Vector2, offsetDefault, Vector2(0, 0));
    AUTHORED(float, offsetMultiplier, 4);
    AUTHORED(float, offsetRandomXY, 0.1F);

    Vector2 emitIntervalMinMax;
    Vector2 offsetMinMax;
    QHash<Transform*, QList<Vector3>> pointLookup;
    QList<Ref<Transform>> pointOrder;
    CollectibleVfxDataPtr groupData;
    Routine particleLoopRoutine;
    bool hasRoutine = false;
    bool hasPoints = false;
};

} // namespace Vexlin::Collectibles
