#pragma once

#include "cards/effects/creation/VfxController.h"
#include "cards/items/DisplayableItemViewBase.h"

namespace Vexlin::Collectibles {

class EmbeddedVfx;
class VfxController;
class VfxViewData;

/// A face of a card: its front, its back, a layer of a layered card, or a special face.
class CollectibleSubView : public DisplayableItems::DisplayableItemSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemSubView::DisplayableItemSubView;
    ~CollectibleSubView() override;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;

    /// Extra render queues this face needs for its own parts.
    int RenderQueueOffset() const { return renderQueueOffset; }
    /// The effects authored into this face, which the card view shows.
    const AuthoredList<EmbeddedVfx>& EmbeddedVfxList() const { return embeddedVfxList; }
    /// A face that runs its own effects answers its controller and their places; a plain face has neither.
    virtual VfxController* GetVfxController() { return nullptr; }
    virtual Ref<VfxViewData> GetVfxViewData() { return {}; }

protected:
    AUTHORED(int, renderQueueOffset, 0);
    AUTHORED_LIST(EmbeddedVfx, embeddedVfxList);
    std::unique_ptr<VfxController> vfxController;
};

} // namespace Vexlin::Collectibles
