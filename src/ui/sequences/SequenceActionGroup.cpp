/*
 * Starts the children in list order, waits for all of them, and returns true only if each child
 * did. While the task list is filled, a tap cancels the running children; with none left to
 * cancel, it goes to the base class.
 */
#include "ui/sequences/SequenceActionGroup.h"

#include "engine/tasks/Tasks.h"

#include <algorithm>

namespace Vexlin {

Task<bool> SequenceActionGroup::ExecuteInternal() {
    actionTasks.emplace();
    for (const Ref<SequenceAction>& step : QList(actions.Items())) {
        // Each child runs up to its first wait before the next one starts.
        actionTasks->append(step->Execute());
    }
    const QList<bool> results = co_await WhenAll(*actionTasks);
    actionTasks.reset();
    co_return std::ranges::all_of(results, [](bool result) { return result; });
}

bool SequenceActionGroup::Iterate() {
    if (actionTasks && !actionTasks->isEmpty()) {
        bool skipped = false;
        // The loop walks a copy, so a change to the list during a cancel does not disturb it.
        for (const Ref<SequenceAction>& step : QList(actions.Items())) {
            if (!step->IsCancelled() && !step->FinishedExecuting()) {
                step->Cancel();
                skipped = true;
            }
        }
        if (skipped) {
            return true;
        }
    }
    return SequenceAction::Iterate();
}

} // namespace Vexlin
