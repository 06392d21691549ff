/*
 * Loads a model into a group of fields and then runs a child step. `Init` either evaluates the
 * model or stores it for the run, so it comes first. Taps, cancels and cleanups are handed on to
 * the child.
 */
#include "ui/sequences/SequenceActionPropertyFieldEvaluator.h"

#include "engine/tasks/Tasks.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin {

Task<TaskOutcome> SequenceActionPropertyFieldEvaluator::Init(Fields::PropertyFieldModelPtr data) {
    if (evaluateOnExecute) {
        // Success here means only that the model is stored; nothing has been shown yet.
        propertyFieldData = std::move(data);
        co_return TaskOutcome::Success();
    }
    if (!propertyEvaluator) {
        co_return TaskOutcome::Success();
    }
    if (loadingScreen) {
        loadingScreen->Show(true);
    }
    const TaskOutcome outcome = co_await propertyEvaluator->Evaluate(std::move(data));
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    co_return outcome;
}

Task<bool> SequenceActionPropertyFieldEvaluator::ExecuteInternal() {
    if (IsCancelled()) {
        co_return true;
    }
    // A field that failed does not hold the presentation up.
    if (propertyEvaluator && evaluateOnExecute) {
        co_await propertyEvaluator->Evaluate(propertyFieldData);
    } else if (propertyEvaluator) {
        // The evaluation began in `Init`, so the run only waits for it.
        co_await propertyEvaluator->AwaitLoading();
    }
    // A cancel can arrive during either wait above, so the child must not start without a second
    // look.
    if (IsCancelled() || !action) {
        co_return true;
    }
    co_return co_await action->Execute();
}

bool SequenceActionPropertyFieldEvaluator::Iterate() {
    // Taps are swallowed while the content loads.
    if (propertyEvaluator && !propertyEvaluator->FinishedLoading()) {
        return true;
    }
    // The child gets the tap first; the base class sees it only if the child did not use it.
    if (action && action->Iterate()) {
        return true;
    }
    return SequenceAction::Iterate();
}

void SequenceActionPropertyFieldEvaluator::CancelInternal() {
    if (action) {
        action->Cancel();
    }
}

void SequenceActionPropertyFieldEvaluator::Cleanup() {
    if (propertyEvaluator) {
        propertyEvaluator->Cleanup();
    }
    if (action) {
        action->Cleanup();
    }
    propertyFieldData.reset();
    SequenceAction::Cleanup();
}

} // namespace Vexlin
