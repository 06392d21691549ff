#pragma once

#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {

/// Taps that move a celebration on, wherever it is: on its continue area or the set progress's button, or,
/// while a pack's cards are revealed, on the card on stage. Before anything shows, they do nothing.
class CelebrationTaps : public Journey {
protected:
    bool CelebrationShows() { return Sees("Continue") || Sees("SummaryContinue") || Sees("RevealStage"); }

    void TapCelebration() {
        for (const char* button : {"Continue", "SummaryContinue"}) {
            if (Sees(button)) {
                Tap(button);
                return;
            }
        }
        if (Sees("RevealStage")) {
            hands.Tap(hands.CentreOf(Find<SceneObject>("RevealStage")));
        }
    }

    /// Enough taps for a pack or two and the rest of a claim.
    static constexpr int TapsToEnd = 40;
};

} // namespace Vexlin::Testing
