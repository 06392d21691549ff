#pragma once

#include "cards/views/CollectibleFactory.h"
#include "cards/views/mesh/LayeredCardMeshCollectibleView.h"

namespace Vexlin::Collectibles {

/// The view of a card in space that knows the games a scoring card earns from. What is inside its faces, such
/// as the games' panel of its back, can be reached only when it has games to show; other cards never have
/// any, so their faces are touched as a whole.
class ScoringCollectibleView : public LayeredCardMeshCollectibleView {
    Q_OBJECT
    QML_ELEMENT

public:
    using LayeredCardMeshCollectibleView::LayeredCardMeshCollectibleView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    bool HasInteractionLayer(DisplayableItems::InteractionLayer layer,
                             bool atCurrentOrientation) const override;
    bool HasGameData() const { return hasGameData; }

private:
    bool hasGameData = false;
};

} // namespace Vexlin::Collectibles
