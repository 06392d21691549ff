#pragma once

#include "core/account/LegacyProfile.h"

namespace Vexlin::Legacy {

/// The cards and awards of a legacy profile, with the awards looked up by id.
struct ProfileModel {
    explicit ProfileModel(const LegacyProfile& profile) { SetValues(profile); }

    /// Of two awards with one id, the look-up keeps the first.
    void SetValues(const LegacyProfile& profile);

    StringMap<LegacyProfile::Card> Cards;
    int LockedCardsMax = 0;
    QList<LegacyProfile::Award> Awards;
    StringMap<LegacyProfile::Award> AwardLookup;
};

} // namespace Vexlin::Legacy
