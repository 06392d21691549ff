/*
 * Builds the steps for a list value, hands them to the chain and returns one task that covers
 * their loading. SetValue begins with Cleanup, so steps of two values never mix.
 */
#include "features/redemption/presentation/celebration/RedemptionStepGeneratorPropertyField.h"

#include "core/events/TaskUtility.h"
#include "engine/tasks/Tasks.h"
#include "features/redemption/presentation/celebration/RedemptionSequenceStep.h"
#include "ui/sequences/SequenceActionChain.h"

namespace Vexlin::Redemption {

Task<TaskOutcome> RedemptionStepGeneratorPropertyField::SetValue(Value value) {
    Cleanup();
    // Cleanup has just cancelled the old source, so the new loading needs a fresh one.
    cancellationTokenSource = CancellationSource();
    QList<Task<TaskOutcome>> loading;
    QList<Ref<SequenceAction>> actions;
    const ValueList* elements = value.AsList();
    for (qsizetype index = 0; elements && stepTemplate && index < elements->size(); ++index) {
        const auto model = elements->at(index).AsObject<Fields::IPropertyFieldModel>();
        if (!model) {
            continue;
        }
        const Ref<RedemptionSequenceStep> step =
            stepTemplate.Instantiate<RedemptionSequenceStep>(attach ? Ref<QObject>(attach.Get()) : Object());
        if (!step) {
            continue;
        }
        step->Object()->SetActive(true);
        // The index counts the steps made, not the list position: if the second of three elements
        // has no model, the others get 0 and 1.
        loading.append(step->Init(model, static_cast<int>(steps.size())));
        steps.append(step);
        actions.append(step);
    }
    sequenceActionChain->SetActions(actions);
    return TaskUtility::WhenAll(loading, cancellationTokenSource.Token());
}

void RedemptionStepGeneratorPropertyField::Cleanup() {
    cancellationTokenSource.Cancel();
    sequenceActionChain->Cleanup();
    sequenceActionChain->SetActions({});
    // The list is emptied before the loop, so StepCount is already 0 while steps are torn down.
    // Each reference is checked again after its Cleanup, before its object is used.
    for (const Ref<RedemptionSequenceStep>& step : std::exchange(steps, {})) {
        if (step) {
            step->Cleanup();
        }
        if (step) {
            Destroy(step->Object());
        }
    }
}

} // namespace Vexlin::Redemption
