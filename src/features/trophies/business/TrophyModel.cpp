/*
 * Answers what views ask of a trophy, its bound properties and template names, from the definition
 * it holds.
 */
#include "features/trophies/business/TrophyModel.h"

#include "core/config/URLs.h"

namespace Vexlin::Trophies {

// The definition is copied out before the body moves the instance away. An instance without one
// gets a default definition, so the getters need no null check.
TrophyModel::TrophyModel(TrophyInstanceData instance)
    : trophyDefinition(instance.TrophyDefinition.value_or(TrophyDefinition{})) {
    trophyData = std::move(instance);
}

Value TrophyModel::GetPropertyFieldValue(Property key) const {
    switch (key) {
    case Property::Name:
        return trophyDefinition.DisplayName;
    case Property::Image_Normal:
        return URLs::GetFullSizeTrophyImageUrl(Image());
    case Property::Image_Small:
        return URLs::GetThumbnailTrophyImageUrl(Image());
    case Property::Date_Earned:
        return EarnedAtDate();
    }
    // Reached by a key outside the enumerators.
    return {};
}

StringMap<Templates::SubTemplateRef> TrophyModel::SubTemplates() const {
    StringMap<Templates::SubTemplateRef> map;
    map.Set("front", {"UIFront", "0"});
    map.Set("back", {"UIBack", "0"});
    return map;
}

} // namespace Vexlin::Trophies
