/*
 * Provides two shared presets of card creation settings and the comparison of such settings.
 */
#include "cards/views/CollectibleCreationData.h"

namespace Vexlin::Collectibles {

// Callers share one object, built on the first call, so a change made through the pointer shows up
// for everyone who uses the preset.
const std::shared_ptr<CollectibleCreationData>& CollectibleCreationData::Default() {
    static const auto preset = std::make_shared<CollectibleCreationData>();
    return preset;
}

const std::shared_ptr<CollectibleCreationData>& CollectibleCreationData::DefaultTypeLayer() {
    static const auto preset = [] {
        auto data = std::make_shared<CollectibleCreationData>();
        data->LayerTypes = {DisplayableItems::LayerType::Type};
        return data;
    }();
    return preset;
}

bool CollectibleCreationData::Equals(const Templates::TemplateCreationData* other) const {
    // The cast gives null for a null `other` as well as for another type, and both compare as
    // unequal.
    const auto* data = dynamic_cast<const CollectibleCreationData*>(other);
    if (!data || !DisplayableItemCreationData::Equals(other)) {
        return false;
    }
    return GenerateCelebrationFx == data->GenerateCelebrationFx &&
           UseDefaultCelebration == data->UseDefaultCelebration &&
           CelebrationScene.Get() == data->CelebrationScene.Get();
}

} // namespace Vexlin::Collectibles
