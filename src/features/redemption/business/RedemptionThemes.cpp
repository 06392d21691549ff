/*
 * Answers a campaign theme's property lookups. The stored tier includes the starting offset, so
 * the progress values are worked out after taking it off again.
 */
#include "features/redemption/business/RedemptionThemes.h"

#include "core/config/URLs.h"
#include "core/utility/ProgressValue.h"

namespace Vexlin::Redemption {

Value CampaignThemeModel::GetPropertyFieldValue(Property key) const {
    // Undoes the constructor's addition: tier 2 with offset 5 is stored as 7, giving previous 2
    // and current 3.
    const int previous = currentTier - startingOffset;
    switch (key) {
    case Property::Image:
        return imageURL.isEmpty() ? Value() : Value(URLs::GetCampaignsImageUrl(imageURL));
    case Property::Progress_Complete:
        return IsComplete();
    case Property::Progress_Previous:
        return previous;
    case Property::Progress_Current:
        return previous + 1;
    case Property::Progress_Total:
        return tierCount;
    case Property::Progress_OverTime:
        return Value::Box(ProgressValue{.Total = tierCount, .Current = previous + 1, .Previous = previous});
    }
    return {};
}

} // namespace Vexlin::Redemption
