#pragma once

#include "cards/effects/layers/CollectibleLayerPrefabLoader.h"
#include "cards/views/CollectibleLayer.h"
#include "cards/views/CollectibleSubView.h"

namespace Vexlin::Collectibles {

/// The face of one upgrade layer of a layered card. It applies the layer's server-defined options through its
/// attributes, runs its own effects (placed where it and the objects its loaders bring in say), and draws as
/// one element of the card's order: its attributes, then its art layers, then its effects.
class CollectibleLayerSubView : public CollectibleSubView, public ICollectibleLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleSubView::CollectibleSubView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Cleanup() override;

    /// Made on the first call, which `Build` makes: a layer face never hands its effects to the card view.
    VfxController* GetVfxController() override;
    /// Its own places, merged by channel with those of the objects its loaders brought in.
    Ref<VfxViewData> GetVfxViewData() override;
    /// Evaluates every attribute against the layer's definition; the failures' texts joined.
    Task<TaskOutcome> UpdateOptionValueControllers(CollectibleModelPtr model,
                                                   CollectibleLayerCreationDataPtr creationData,
                                                   CancellationToken token);

    int GetOffset() override;
    int SetRenderQueue(int queue) override;

private:
    AUTHORED_REF(VfxViewData, vfxViewData);
    AUTHORED_LIST(CollectibleLayer, collectibleLayers);
    AUTHORED_LIST(CollectibleLayerAttribute, attributes);
    AUTHORED_LIST(CollectibleLayerPrefabLoaderAttribute, prefabLoaders);

    Ref<VfxViewData> allVfxViewData;
};

} // namespace Vexlin::Collectibles
