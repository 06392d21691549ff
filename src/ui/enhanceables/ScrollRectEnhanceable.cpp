/*
 * Freezes or frees a scroll rect and its scrollbars when the level crosses 0. An unlock is done at
 * once and repeated at the end of the frame, to stop movement begun meanwhile.
 */
#include "ui/enhanceables/ScrollRectEnhanceable.h"

#include "engine/controls/ScrollRect.h"
#include "engine/controls/Scrollbar.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {

void ScrollRectEnhanceable::RefreshLevel() {
    const bool locked = (Level() > 0) != invert;
    // The enabled flag is the opposite of locked, so the state has to change when the two are
    // equal: locking an enabled rect goes on, locking a disabled one returns.
    if (!lockScroll || locked != scrollRect->IsEnabled()) {
        return;
    }
    // A pending unlock would otherwise undo a lock made before the frame ends.
    unlocking.Stop();
    SetLocked(locked);
    if (!locked) {
        unlocking = LockDelay();
    }
}

void ScrollRectEnhanceable::SetLocked(bool locked) {
    scrollRect->StopMovement();
    scrollRect->SetEnabled(!locked);
    for (const Axis axis : BothAxes) {
        if (const Ref<Scrollbar> bar = scrollRect->ScrollbarFor(axis)) {
            bar->SetInteractable(!locked);
            if (locked && bar->HandleShare() >= 1) {
                bar->SetActive(false);
            }
        }
    }
}

Routine ScrollRectEnhanceable::LockDelay() {
    // The content settles during this frame, which must not set it moving.
    co_await EndOfFrame();
    SetLocked(false);
}

} // namespace Vexlin
