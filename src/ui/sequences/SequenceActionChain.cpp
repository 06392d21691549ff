#include "ui/sequences/SequenceActionChain.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin {

Task<bool> SequenceActionChain::ExecuteInternal() {
    if (actions.Items().isEmpty()) {
        co_return true;
    }
    bool result = true;
    // A copy: a child may give the chain new children while it runs.
    const QList<Ref<SequenceAction>> steps = actions.Items();
    for (const Ref<SequenceAction>& step : steps) {
        // A child destroyed meanwhile, with the object that made it, is passed over.
        if (!step) {
            continue;
        }
        activeAction = step;
        const bool stepResult = co_await step->Execute();
        result = result && stepResult;
        if (IsCancelled()) {
            break;
        }
    }
    activeAction = {};
    co_return result;
}

bool SequenceActionChain::Iterate() {
    if (activeAction && !skipAllOnIterate) {
        activeAction->Iterate();
        return true;
    }
    if (activeAction && !IsCancelled()) {
        Cancel();
        return true;
    }
    return SequenceAction::Iterate();
}

} // namespace Vexlin
