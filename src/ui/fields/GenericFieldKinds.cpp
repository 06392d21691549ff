/*
 * Passes a field's value on to a nested evaluator group, as a model or as a wrapper that holds
 * one, and returns the group's task as its own.
 */
#include "ui/fields/GenericFieldKinds.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin::Fields {

Task<TaskOutcome> PropertyFieldEvaluatorGroupSetter::SetValue(Value value) {
    return evaluator->Evaluate(value.AsObject<IPropertyFieldModel>());
}

void PropertyFieldEvaluatorGroupSetter::Cleanup() {
    evaluator->Cleanup();
    PropertyField::Cleanup();
}

Task<TaskOutcome> EvaluatorGroupWrapperPropertyField::SetValue(Value value) {
    const std::shared_ptr<IPropertyFieldWrapper> wrapper = value.AsObject<IPropertyFieldWrapper>();
    // A value without a wrapper fails here, before the wrapper is dereferenced below.
    if (!wrapper) {
        return Task<TaskOutcome>::Completed(
            TaskOutcome::Failure("Invalid EvaluatorGroupWrapperPropertyField data"));
    }
    // The group is an optional reference, so its absence is reported as a failure under the
    // field's label.
    if (!propertyEvaluator) {
        return Task<TaskOutcome>::Completed(TaskOutcome::Failure(Label() + " has no evaluator group"));
    }
    return propertyEvaluator->Evaluate(wrapper->GetProperyFieldModel());
}

} // namespace Vexlin::Fields
