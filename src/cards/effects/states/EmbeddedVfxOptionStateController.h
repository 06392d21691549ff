#pragma once

#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/states/ObjectStateController.h"

namespace Vexlin::Collectibles {

class CollectiblePrefabController;

/// Attribute values for embedded effects in one state: pictures, colours, numbers and vectors by key.
struct EmbeddedVfxState {
    QList<VfxTextureAttributePair> textureAttributePairs;
    QList<VfxColorAttributePair> colorAttributePairs;
    QList<VfxFloatAttributePair> floatAttributePairs;
    QList<VfxFloat2AttributePair> float2AttributePairs;
    QList<VfxFloat3AttributePair> float3AttributePairs;

    /// Hands every value to the embedded effect, pictures first.
    void ApplyAttributes(EmbeddedVfx& vfx) const;
    /// Appends copies of `state`'s values to this record.
    void UpdateState(const EmbeddedVfxState& state);
};

/// One authored state of embedded effects under its key.
class KeyPairEmbeddedVfxState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    EmbeddedVfxState State() const;

    AUTHORED(QString, key);
    AUTHORED_LIST(VfxAttributeEntry, attributes);
};

/// The embedded effects that one controller sets values on: those listed, and the one of a card-side
/// template controller when it has one.
class EmbeddedVfxTargets : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// The same list each time.
    const QList<Ref<EmbeddedVfx>>& GetEmbeddedVfx();
    void ApplyState();

    EmbeddedVfxState currentState;

private:
    AUTHORED_REF(CollectiblePrefabController, prefabController);
    AUTHORED_LIST(EmbeddedVfx, embeddedVfx);
    QList<Ref<EmbeddedVfx>> vfxList;
};

/// Sets authored attribute values on embedded effects by state key, ahead of the effects' next build.
class EmbeddedVfxOptionStateController : public GenericObjectStateController<EmbeddedVfxState> {
    Q_OBJECT
    QML_ELEMENT

public:
    using GenericObjectStateController::GenericObjectStateController;

protected:
    QList<std::pair<QString, EmbeddedVfxState>> SavedStates() const override;
    Task<TaskOutcome> Load(EmbeddedVfxState data) override;
    TaskOutcome Save(EmbeddedVfxState& data) override;

private:
    AUTHORED_REF(EmbeddedVfxTargets, target);
    AUTHORED_LIST(KeyPairEmbeddedVfxState, savedStates);
};

} // namespace Vexlin::Collectibles
