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
    // Waited for in this coroutine rather than through `AwaitLoading`'s: each face of a card is evaluated at
    // every build, and resumes through this wait as its picture arrives or is given up.
    const QList<Task<TaskOutcome>> tasks = loadingTasks;
    const CancellationToken token =
        cancellationTokenSource ? cancellationTokenSource->Token() : CancellationToken();
    // Awaited even when every field has answered at once, as the combinator's task was: a group whose life
    // ended during the fields' calls stops here rather than report an outcome.
    {
        const AllEnded all(tasks);
        co_await all.Ended();
    }
    const TaskOutcome outcome = TaskUtility::Combine(tasks, token);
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
