/*
 * Turns the raw fields of a pack definition into what views show: a localized card count, an
 * expiry date and image values. Apart from the expiry date, which is kept after its first parse,
 * each value is worked out anew on every call. Missing or unusable data gives an empty result or a
 * minimum date instead of an error.
 */
#include "features/packs/data/PackDefinitionModel.h"

#include "core/config/ConfigManager.h"
#include "core/config/URLs.h"
#include "core/localization/StringAndParams.h"

#include <algorithm>

namespace Vexlin::Packs {
namespace {

constexpr auto CARD_COUNT_TERM = "Store/CARD_COUNT_PER_PACK";
constexpr auto CARD_RANGE_TERM = "Store/CARD_RANGE_PER_PACK";

/// The part of an opening image that shows the pack itself, as fractions of the image.
const ValueMap OpeningImagePackArea{{"x", 0.0}, {"y", 0.283}, {"width", 0.504}, {"height", 0.718}};

} // namespace

// Built once, on the first call, and shared by all callers for the rest of the program.
const std::shared_ptr<const PackDefinitionModel>& PackDefinitionModel::Empty() {
    static const auto empty = std::make_shared<const PackDefinitionModel>();
    return empty;
}

QString PackDefinitionModel::CardCountDisplay() const {
    // Any type other than "fixed" falls through to the odds, so an unknown type is treated as
    // variable.
    if (CardCountType == FIXED_CARD_COUNT) {
        return StringAndParams(CARD_COUNT_TERM, {CardCount}).ToLocalizedString();
    }
    if (!CardCountOdds || CardCountOdds->isEmpty()) {
        return {};
    }
    // The list must not be empty here, since minmax has no result for an empty range. Counts of 3,
    // 5 and 4 give 3 and 5, whatever their odds.
    const auto [fewest, most] =
        std::ranges::minmax(*CardCountOdds | std::views::transform(&PackCardOddsModel::Count));
    if (fewest == most) {
        return StringAndParams(CARD_COUNT_TERM, {fewest}).ToLocalizedString();
    }
    return StringAndParams(CARD_RANGE_TERM, {fewest, most}).ToLocalizedString();
}

DateTime PackDefinitionModel::ExpirationDate() const {
    if (ExpirationDateString.isEmpty()) {
        return {};
    }
    // Parsed once and then kept, including the minimum date that stands for unreadable text. A
    // later change to the string would not show after the first call.
    if (!expirationDate) {
        expirationDate = DateTime::ParseOrMin(ExpirationDateString);
    }
    return *expirationDate;
}

Value PackDefinitionModel::GetPropertyFieldValue(Property key) const {
    switch (key) {
    case Property::Image_Normal:
        return URLs::GetFullSizePackImageUrl(Image);
    case Property::Image_Small:
        return URLs::GetThumbnailPackImageUrl(Image);
    case Property::Image_Normal_Or_Opening:
    case Property::Image_Small_Or_Opening: {
        const QString image = key == Property::Image_Normal_Or_Opening
                                  ? URLs::GetFullSizePackImageUrl(Image)
                                  : URLs::GetThumbnailPackImageUrl(Image);
        // The pack's own image wins; the opening image is only a fallback.
        if (!image.isEmpty()) {
            return image;
        }
        const QString opening = URLs::GetOpeningCelebrationImageUrl(PackOpeningImage);
        if (!ConfigManager::Get(ConfigSection::URLs, "UsePackOpeningImage", true) || opening.isEmpty()) {
            return {};
        }
        // The result has another shape here: a list of URL and area instead of a plain string, so
        // whoever reads it must accept both. On an image of 1000 by 1000 the area starts at (0,
        // 283) and is 504 wide and 718 high.
        return ValueList{opening, OpeningImagePackArea};
    }
    }
    return {};
}

StringMap<Templates::SubTemplateRef> PackDefinitionModel::SubTemplates() const {
    StringMap<Templates::SubTemplateRef> map;
    map.Set("front", {"UIFront", "0"});
    map.Set("back", {"UIBack", "0"});
    return map;
}

} // namespace Vexlin::Packs
