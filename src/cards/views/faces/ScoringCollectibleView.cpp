/*
 * Notes at build time whether a card has games to show, and uses that to answer whether the nested
 * layer of its faces can be reached. Other layers are left to the base class.
 */
#include "cards/views/faces/ScoringCollectibleView.h"

#include "cards/effects/creation/VfxController.h"
#include "cards/effects/vfx/VfxView.h"
#include "cards/views/mesh/CardMeshDisplayController.h"
#include "cards/views/mesh/CardMeshDisplayView.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "engine/space/BoxCollider.h"
#include "engine/space/Camera.h"

namespace Vexlin::Collectibles {

using DisplayableItems::InteractionLayer;

void ScoringCollectibleView::Build(const Templates::TemplatableModelPtr& model,
                                   const Templates::CreationDataPtr& creationData) {
    const auto card = std::dynamic_pointer_cast<CollectibleModel>(model);
    // Set before the base build, so that a layer query made during it already sees this card's
    // answer. A model of another type counts as having no games.
    hasGameData = card && card->IsScoring() && !card->Scores().GameModels().isEmpty();
    LayeredCardMeshCollectibleView::Build(model, creationData);
}

// The caller's orientation flag is ignored: the base is asked about the current orientation in
// either case.
bool ScoringCollectibleView::HasInteractionLayer(InteractionLayer layer, bool) const {
    if (layer == InteractionLayer::Nested && !hasGameData) {
        return false;
    }
    return LayeredCardMeshCollectibleView::HasInteractionLayer(layer, true);
}

} // namespace Vexlin::Collectibles
