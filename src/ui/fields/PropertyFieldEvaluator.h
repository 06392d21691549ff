#pragma once

#include "ui/fields/PropertyField.h"
#include "ui/fields/PropertyFieldModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Vexlin::Fields {

/// Binds one key of a model to one field: `PropertyFieldEvaluator { key: "Rarity"; propertyField: badge }`.
/// A field can also carry its own key (see PropertyField), which needs no evaluator.
class PropertyFieldEvaluator : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    PropertyFieldEvaluator(const QString& key, const Ref<PropertyField>& field, QObject* owner);

    /// Hands the model's value for the key to the field; a disabled field counts as a success.
    Task<TaskOutcome> Evaluate(PropertyFieldModelPtr model);
    void Cleanup();
    /// Describes the binding for the field's warnings.
    virtual QString GeMeta(const PropertyFieldModelPtr& model) const;

    const QString& Key() const { return key; }
    Ref<PropertyField> Field() const { return propertyField; }

private:
    /// The model's property that the key names, if any.
    std::optional<qint64> PropertyOf(const IPropertyFieldModel& model);

    AUTHORED(QString, key);
    AUTHORED_REF(PropertyField, propertyField);
    /// The key as last read, and the table of keys it was read in.
    struct {
        const EnumTable* keys = nullptr;
        QString key;
        std::optional<qint64> property;
    } parsed;
};

} // namespace Vexlin::Fields
