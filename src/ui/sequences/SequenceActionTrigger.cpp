/*
 * Runs the callback, if one is set, and finishes at once.
 */
#include "ui/sequences/SequenceActionTrigger.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin {

Task<bool> SequenceActionTrigger::ExecuteInternal() {
    if (Callback) {
        Callback();
    }
    co_return true;
}

} // namespace Vexlin
