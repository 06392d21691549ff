/*
 * Chooses between two sprites for each listed picture, by an exact match of the card's affiliation
 * name.
 */
#include "cards/views/faces/SoccerFront18.h"

#include "cards/collectibles/CardMetadata.h"
#include "cards/collectibles/CollectibleModel.h"
#include "engine/controls/Image.h"

namespace Vexlin::Collectibles {

void SoccerFront18::Build(const Templates::TemplatableModelPtr& model,
                          const Templates::CreationDataPtr& creationData) {
    CollectibleSubView::Build(model, creationData);
    const auto card = std::dynamic_pointer_cast<CollectibleModel>(model);
    const AffiliationModelPtr affiliation = card ? card->Affiliation() : nullptr;
    const bool useAlt = affiliation && affiliation->Name() == ALT_NAME;
    for (const Ref<SpriteSwapperData>& swap : spriteSwaps) {
        if (swap) {
            // A sprite is set in both cases, so a view built again for another card does not keep
            // the alternative art.
            swap->image.SetSprite(Sprite::Load(useAlt ? swap->altSprite : swap->defaultSprite));
        }
    }
}

} // namespace Vexlin::Collectibles
