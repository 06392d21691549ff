#include "ui/fields/PropertyFieldEvaluator.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/TypeName.h"

namespace Vexlin::Fields {

PropertyFieldEvaluator::PropertyFieldEvaluator(const QString& key, const Ref<PropertyField>& field,
                                               QObject* owner)
    : QObject(owner), key(key) {
    propertyField = field;
}

Task<TaskOutcome> PropertyFieldEvaluator::Evaluate(PropertyFieldModelPtr model) {
    const Ref<PropertyField> field = propertyField;
    if (!field) {
        const QString text = FullTypeName(typeid(*this)) + " [" + key + "] has no property field";
        EngineLog::Warning(text);
        co_return TaskOutcome::Failure(text);
    }
    if (!field->IsEnabled()) {
        co_return TaskOutcome::Success();
    }
    if (!model) {
        const QString text = field->Name() + " " + FullTypeName(typeid(*this)) +
                             " could not setup property field because model is null";
        EngineLog::Warning(text);
        co_return TaskOutcome::Failure(text);
    }
    const std::optional<qint64> property = PropertyOf(*model);
    if (!property) {
        const PropertyField& target = *field;
        const IPropertyFieldModel& source = *model;
        const QString text = "'" + field->Name() + "' " + TypeName(typeid(target)) + " could not find key [" +
                             key + "] in " + TypeName(typeid(source));
        EngineLog::Warning(text);
        co_return TaskOutcome::Failure(text);
    }
    field->SetMeta([self = Ref(this), model] { return self ? self->GeMeta(model) : QString(); });
    co_return co_await field->SetValue(model->GetPropertyFieldValue(*property));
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
