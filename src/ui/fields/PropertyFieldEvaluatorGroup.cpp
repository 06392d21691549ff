#include "ui/fields/PropertyFieldEvaluatorGroup.h"

#include "core/events/TaskUtility.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Fields {

const QList<Ref<PropertyFieldEvaluator>>& PropertyFieldEvaluatorGroup::Evaluators() {
    if (bindings) {
        return *bindings;
    }
    bindings.emplace(evaluators.Items());
    QSet<PropertyField*> bound;
    for (const Ref<PropertyFieldEvaluator>& evaluator : evaluators) {
        bound.insert(evaluator->Field().Get());
    }
    for (const Ref<PropertyField>& field : GetComponentsInChildren<PropertyField>(Inactive::Include)) {
        const bool ownField = field->GetComponentInParent<PropertyFieldEvaluatorGroup>() == Ref(this);
        if (!field->Key().isEmpty() && ownField && !bound.contains(field.Get())) {
            bindings->append(new PropertyFieldEvaluator(field->Key(), field, this));
        }
    }
    return *bindings;
}

Task<TaskOutcome> PropertyFieldEvaluatorGroup::Evaluate(PropertyFieldModelPtr model) {
    cancellationTokenSource.emplace();
    const CancellationSource evaluation = *cancellationTokenSource;
    loadingTasks = {};
    finishedLoading = false;
    for (const Ref<PropertyField>& field : modelPropertyFields) {
        if (const Task<TaskOutcome> task = field->SetValue(Value(model))) {
            loadingTasks.append(task);
        }
    }
    for (const Ref<PropertyFieldEvaluator>& evaluator : Evaluators()) {
        if (const Task<TaskOutcome> task = evaluator->Evaluate(model)) {
            loadingTasks.append(task);
        }
    }
    const TaskOutcome outcome = co_await AwaitLoading();
    // A cleaned-up or superseded evaluation reports its outcome, but only the current one is the group's.
    if (cancellationTokenSource == evaluation && !evaluation.IsCancelled()) {
        finishedLoading = true;
    }
    co_return outcome;
}

Task<TaskOutcome> PropertyFieldEvaluatorGroup::AwaitLoading() {
    if (loadingTasks.isEmpty()) {
        return Task<TaskOutcome>::Completed(TaskOutcome::Success());
    }
    return TaskUtility::WhenAll(loadingTasks, cancellationTokenSource ? cancellationTokenSource->Token()
                                                                      : CancellationToken());
}

void PropertyFieldEvaluatorGroup::Cleanup() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    loadingTasks.clear();
    for (const Ref<PropertyFieldEvaluator>& evaluator : Evaluators()) {
        evaluator->Cleanup();
    }
    finishedLoading = false;
}

} // namespace Vexlin::Fields
