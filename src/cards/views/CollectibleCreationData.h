#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "ui/layout/layered/LayeredScene.h"

namespace Vexlin::Collectibles {

/// How one card is to be shown: the options of every shown item, and the card's celebration on reveal.
class CollectibleCreationData : public DisplayableItems::DisplayableItemCreationData {
public:
    /// The card view builds a celebration for the card, placed in `CelebrationScene`.
    bool GenerateCelebrationFx = false;
    /// The reveal plays the standard celebration, and no parallel effect.
    bool UseDefaultCelebration = false;
    Ref<LayeredScene> CelebrationScene;
    /// A list that shows the card turns on every overlay tag kind, whatever the user chose to see.
    bool ForceShowTags = false;

    /// Every default. Shared and never changed.
    static const std::shared_ptr<CollectibleCreationData>& Default();
    /// Every default, with the effect-type layer.
    static const std::shared_ptr<CollectibleCreationData>& DefaultTypeLayer();

    /// `ForceShowTags` takes no part; the scene must be the same object.
    bool Equals(const Templates::TemplateCreationData* other) const override;
};

using CollectibleCreationDataPtr = std::shared_ptr<CollectibleCreationData>;

} // namespace Vexlin::Collectibles
