#pragma once

#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin::Testing {

/// A journey that claims free rewards.
struct RewardJourney : CelebrationTaps {
    /// Taps through a reward celebration, whatever it shows, until it is gone and `backTo` shows again.
    void FinishCelebration(const QString& backTo) {
        TapThroughCelebration();
        WaitFor(backTo);
    }
};

} // namespace Vexlin::Testing
