#pragma once

#include "cards/effects/layers/CollectibleLayerAttribute.h"
#include "cards/views/CardLoaderFields.h"
#include "cards/views/CollectiblePrefabController.h"

#include <optional>

namespace Vexlin::Collectibles {

class VfxViewData;

/// The root of an object template that a layer option brings in: it also evaluates the layer attributes
/// placed in it, against the same layer definition.
class CollectibleLayerPrefabController : public CollectiblePrefabController {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectiblePrefabController::CollectiblePrefabController;

    Task<TaskOutcome> Init(CollectibleModelPtr model, Ref<EmbeddedVfx> embeddedVfx,
                           CollectibleCreationDataPtr creationData, CancellationToken token) override;
    void Cleanup() override;

private:
    AUTHORED_LIST(CollectibleLayerAttribute, attributes);
};

/// A layer attribute whose option is a key: it brings in the object template registered under that key inside
/// the layer's face, keeps it while later values name the same key, and replaces it when the key changes.
class CollectibleLayerPrefabLoaderAttribute : public CollectibleLayerAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleLayerAttribute::CollectibleLayerAttribute;

    int GetOffset() override;
    int SetRenderQueue(int queue) override;
    void Reset() override;
    void Cleanup() override;
    void Activate();

    /// The effect places of the template brought in; none without one.
    Ref<VfxViewData> GetControllerVfxViewData() const;
    Ref<CollectiblePrefabController> Controller() const { return controller; }
    const QHash<QString, ObjectTemplate>& Lookup();

protected:
    Task<TaskOutcome> SetValue(Value value, CollectibleModelPtr model,
                               CollectibleLayerCreationDataPtr creationData, CancellationToken ctx) override;

private:
    void ReleaseController();

    AUTHORED_REF(SceneObject, attach);
    AUTHORED_TEMPLATE(defaultPrefab);
    AUTHORED_LIST(KeyCollectiblePrefabPair, keyPairs);
    AUTHORED_REF(EmbeddedVfx, embeddedVfx);
    AUTHORED(int, renderQueueOffset, 0);

    std::optional<QHash<QString, ObjectTemplate>> lookup;
    QString key;
    Ref<CollectiblePrefabController> controller;
};

} // namespace Vexlin::Collectibles
