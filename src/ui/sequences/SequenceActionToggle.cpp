#include "ui/sequences/SequenceActionToggle.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin {

Task<bool> SequenceActionToggle::ExecuteInternal() {
    if (!isActive || !action) {
        co_return true;
    }
    co_return co_await action->Execute();
}

bool SequenceActionToggle::Iterate() {
    // The toggle's own wait, if it has one, is released only by a cancel.
    return isActive && action && action->Iterate();
}

void SequenceActionToggle::CancelInternal() {
    if (isActive && action) {
        action->Cancel();
    }
}

void SequenceActionToggle::Cleanup() {
    if (isActive && action) {
        action->Cleanup();
    }
    SequenceAction::Cleanup();
}

} // namespace Vexlin
