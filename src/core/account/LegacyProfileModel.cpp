/*
 * Copies a legacy profile's cards and awards into the model and indexes the awards by id.
 */
#include "core/account/LegacyProfileModel.h"

#include "core/logging/VELog.h"

namespace Vexlin::Legacy {

void ProfileModel::SetValues(const LegacyProfile& profile) {
    Cards = profile.cards;
    LockedCardsMax = profile.locked_cards_max;
    Awards = profile.awards;
    // Otherwise awards from an earlier call would count as duplicates.
    AwardLookup.Clear();
    for (const LegacyProfile::Award& award : profile.awards) {
        if (!AwardLookup.TryAdd(award.id, award)) {
            VELog::LogWarning("ProfileModel: Duplicate award present");
        }
    }
}

} // namespace Vexlin::Legacy
