#pragma once

#include "features/awards/data/AwardModel.h"

namespace Vexlin::Awards {

/// Which sets, waves and variants hold an award that the signed-in user may claim, as last fetched. Set,
/// wave and variant models read it as they are built. It belongs to one edition and one session: an edition
/// switch or a sign-out leaves it empty until the next fetch.
class GrantedAwards {
public:
    GrantedAwards() = delete;

    /// Null until fetched in this edition and session.
    static GrantedAwardsModelPtr Current();
    static void SetCurrent(GrantedAwardsModelPtr awards);
    static void Clear();

    static bool DoesSetHaveClaimableAward(const QString& setId);
    static bool DoesWaveHaveClaimableAward(const QString& waveId);
    static bool DoesVariantHaveClaimableAward(const QString& variantId);
};

} // namespace Vexlin::Awards
