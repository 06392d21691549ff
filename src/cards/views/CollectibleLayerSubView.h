#pragma once

#include "cards/views/CollectibleLayer.h"
#include "cards/views/CollectibleSubView.h"

namespace Vexlin::Collectibles {

/// The face of one upgrade layer of a layered card. It runs its own effects, and draws as one element of
/// the card's order: its art layers above the queue it is given, then its effects.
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
    Ref<VfxViewData> GetVfxViewData() override;

    int GetOffset() override;
    int SetRenderQueue(int queue) override;

private:
    AUTHORED_REF(VfxViewData, vfxViewData);
    AUTHORED_LIST(CollectibleLayer, collectibleLayers);
};

} // namespace Vexlin::Collectibles
