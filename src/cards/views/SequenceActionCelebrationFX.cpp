/*
 * Both playing and stopping go through the card controller as actions: the play is awaited, the
 * stop is sent without waiting. A flag set once the awaited play returns decides how a tap is
 * handled.
 */
#include "cards/views/SequenceActionCelebrationFX.h"

#include "cards/views/CollectibleFactory.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

using DisplayableItems::DisplayableItemAction;
using DisplayableItems::DisplayableItemActionParams;

void SequenceActionCelebrationFX::StopFX() {
    if (cc) {
        cc->ExecuteAction(DisplayableItemAction::CELEBRATION_FX_STOP,
                          std::make_shared<DisplayableItemActionParams>());
    }
}

bool SequenceActionCelebrationFX::Iterate() {
    if (fxComplete) {
        return SequenceAction::Iterate();
    }
    StopFX();
    return true;
}

void SequenceActionCelebrationFX::Cleanup() {
    cc = nullptr;
    SequenceAction::Cleanup();
}

Task<bool> SequenceActionCelebrationFX::ExecuteInternal() {
    // Checked before the card, so a cancelled step reports success even when no card is set.
    if (IsCancelled()) {
        co_return true;
    }
    if (!cc) {
        co_return false;
    }
    auto parameters = std::make_shared<DisplayableItemActionParams>();
    parameters->SetParam(DisplayableItemActionParams::SHOW, show);
    const bool played = co_await cc->ExecuteAction(DisplayableItemAction::CELEBRATION_FX_PLAY, parameters);
    // Set whatever the play returned, so after a failed play too the next tap reaches the base
    // class.
    fxComplete = true;
    co_return played;
}

} // namespace Vexlin::Collectibles
