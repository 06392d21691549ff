#pragma once

#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin::Testing {

/// A journey that claims free rewards.
struct RewardJourney : CelebrationTaps {
    /// Taps through a reward celebration, whatever it shows, until it is gone and `backTo` shows again.
    void FinishCelebration(const QString& backTo) {
        StepTime(1s);
        for (int taps = 0; taps < TapsToEnd; ++taps) {
            if (Sees(Term("Redemption/SKIP"))) {
                Tap(Term("Redemption/SKIP"));
            } else if (Sees(Term("Redemption/TAP_TO_CONTINUE"))) {
                Tap(Term("Redemption/TAP_TO_CONTINUE"));
            } else if (CelebrationShows()) {
                TapCelebration();
            } else {
                break;
            }
            StepTime(1s);
        }
        WaitFor(backTo);
    }
};

} // namespace Vexlin::Testing
