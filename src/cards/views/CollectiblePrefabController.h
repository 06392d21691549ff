#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleLayer.h"
#include "core/events/TaskOutcome.h"

namespace Vexlin::Fields {
class PropertyFieldEvaluatorGroup;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {

class EmbeddedVfx;
class VfxViewData;

/// The root of an extra object that a card property chose for a card (a border, a parallel's decoration):
/// binds it to the card's values, says where effects go on it, and draws its layers in the card's order.
class CollectiblePrefabController : public Component, public ICollectibleLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Task<TaskOutcome> Init(CollectibleModelPtr model, Ref<EmbeddedVfx> embeddedVfx);
    /// Layer controllers also use the card's creation data and the load's token.
    virtual Task<TaskOutcome> Init(CollectibleModelPtr model, Ref<EmbeddedVfx> embeddedVfx,
                                   CollectibleCreationDataPtr creationData, CancellationToken token);
    virtual void Cleanup();
    void Activate() { Q_EMIT activated(); }
    void Reset() { Q_EMIT reset(); }

    Ref<VfxViewData> GetVfxViewData() const;
    Ref<EmbeddedVfx> GetEmbeddedVfx() const { return embeddedVfx; }

    int GetOffset() override;
    int SetRenderQueue(int queue) override;

    Q_SIGNAL void activated();
    Q_SIGNAL void reset();

private:
    AUTHORED_REF(Fields::PropertyFieldEvaluatorGroup, propertyGroup);
    AUTHORED_REF(VfxViewData, vfxViewData);
    AUTHORED_LIST(CollectibleLayer, collectibleLayers);
    AUTHORED(int, renderQueueOffset, 0);

    Ref<EmbeddedVfx> embeddedVfx;
};

} // namespace Vexlin::Collectibles
