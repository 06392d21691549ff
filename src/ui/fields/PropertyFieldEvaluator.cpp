#include "ui/fields/PropertyFieldEvaluator.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/TypeName.h"

namespace Vexlin::Fields {
namespace {

/// What a field threw as it was set, as a failed task: its group still sets the fields after it, and fails
/// once all of them have ended, as when the evaluator waited for the field in a coroutine of its own.
Task<TaskOutcome> Rethrown(std::exception_ptr failure) {
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return TaskOutcome::Failure({});
}

} // namespace

PropertyFieldEvaluator::PropertyFieldEvaluator(const QString& key, const Ref<PropertyField>& field,
                                               QObject* owner)
    : QObject(owner), key(key) {
    propertyField = field;
}

// Hands over the field's own task rather than wait for it in a coroutine of its own: a card's build evaluates
// every key of its faces, and a card flung past lets each picture's download go through every layer that
// waits for it.
Task<TaskOutcome> PropertyFieldEvaluator::Evaluate(PropertyFieldModelPtr model) {
    const Ref<PropertyField> field = propertyField;
    if (!field) {
        const QString text = FullTypeName(typeid(*this)) + " [" + key + "] has no property field";
        EngineLog::Warning(text);
        return Task<TaskOutcome>::Completed(TaskOutcome::Failure(text));
    }
    if (!field->IsEnabled()) {
        return Task<TaskOutcome>::Completed(TaskOutcome::Success());
    }
    if (!model) {
        const QString text = field->Name() + " " + FullTypeName(typeid(*this)) +
                             " could not setup property field because model is null";
        EngineLog::Warning(text);
        return Task<TaskOutcome>::Completed(TaskOutcome::Failure(text));
    }
    const std::optional<qint64> property = PropertyOf(*model);
    if (!property) {
        const PropertyField& target = *field;
        const IPropertyFieldModel& source = *model;
        const QString text = "'" + field->Name() + "' " + TypeName(typeid(target)) + " could not find key [" +
                             key + "] in " + TypeName(typeid(source));
        EngineLog::Warning(text);
        return Task<TaskOutcome>::Completed(TaskOutcome::Failure(text));
    }
    field->SetMeta({this, [this, model] { return GeMeta(model); }});
    try {
        return field->SetValue(model->GetPropertyFieldValue(*property));
    } catch (...) {
        return Rethrown(std::current_exception());
    }
}

std::optional<qint64> PropertyFieldEvaluator::PropertyOf(const IPropertyFieldModel& model) {
    // A list builds the same view for model after model of one kind, so the key is read once for each kind.
    const EnumTable& keys = model.PropertyKeys();
    if (parsed.keys != &keys || parsed.key != key) {
        parsed = {&keys, key, keys.Parse(key, Qt::CaseSensitive)};
    }
    return parsed.property;
}

void PropertyFieldEvaluator::Cleanup() {
    if (propertyField) {
        propertyField->Cleanup();
    }
}

QString PropertyFieldEvaluator::GeMeta(const PropertyFieldModelPtr& model) const {
    const std::optional<qint64> property =
        model ? model->PropertyKeys().Parse(key, Qt::CaseSensitive) : std::nullopt;
    return property ? model->PropertyFieldMeta(*property) : QString();
}

} // namespace Vexlin::Fields
