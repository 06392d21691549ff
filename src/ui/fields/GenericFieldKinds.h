#pragma once

#include "ui/fields/KeyPairLookup.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"

namespace Vexlin::Fields {

/// A field that picks a `T` from a map by the text of its value; the kind says what to do with it. The
/// dictionary is rebuilt from the pairs after each `Cleanup`.
template <class T>
class GenericMapPropertyField : public PropertyField {
public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override { return SetMapValue(std::move(value)); }

    void Cleanup() override {
        lookup.Drop();
        PropertyField::Cleanup();
    }

protected:
    virtual Task<TaskOutcome> SetMapValue(Value value) = 0;
    virtual QList<std::pair<QString, T>> KeyPairs() const = 0;

    const QHash<QString, T>& Lookup() {
        return lookup.Get([this] { return KeyPairs(); });
    }

private:
    KeyPairLookup<T> lookup;
};

/// A field fed the whole model, which picks a `DV` by the text of one model property (`keyMapType`) and
/// lets another (`keyRestrictorType`) restrict the choice. The dictionary lives as long as the field.
template <class DV>
class KeyMapWithRestrictorPropertyField : public PropertyField {
public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override {
        const PropertyFieldModelPtr model = value.AsObject<IPropertyFieldModel>();
        if (!model) {
            return Task<TaskOutcome>::Completed(
                TaskOutcome::Failure("Trying to load a prefab without a model"));
        }
        const QString key = Read(*model, KeyMapType()).ToString();
        const Value restrictor = Read(*model, KeyRestrictorType());
        if (key.isEmpty()) {
            return Task<TaskOutcome>::Completed(TaskOutcome::Failure("No Key found in model"));
        }
        if (restrictor.IsNull()) {
            return Task<TaskOutcome>::Completed(TaskOutcome::Failure("No Restrictor Value found in model"));
        }
        const std::optional<bool> restricted = EvaluateRestrictor(restrictor);
        if (!restricted) {
            return Task<TaskOutcome>::Completed(WrongValue(restrictor, "a restricting number"));
        }
        return SetPropertyFieldValues(key, *restricted);
    }

protected:
    /// Names of the model's properties, as authored.
    virtual QString KeyMapType() const = 0;
    virtual QString KeyRestrictorType() const = 0;
    virtual QList<std::pair<QString, DV>> KeyPairs() const = 0;
    /// None when the restricting value is of the wrong kind.
    virtual std::optional<bool> EvaluateRestrictor(const Value& restrictor) = 0;
    virtual Task<TaskOutcome> SetPropertyFieldValues(const QString& key, bool restrictorValue) = 0;

    const QHash<QString, DV>& Lookup() {
        return lookup.Get([this] { return KeyPairs(); });
    }

private:
    static Value Read(const IPropertyFieldModel& model, const QString& property) {
        const std::optional<qint64> key = model.PropertyKeys().Parse(property, Qt::CaseSensitive);
        return key ? model.GetPropertyFieldValue(*key) : Value();
    }

    KeyPairLookup<DV> lookup;
};

/// One condition of an ordered swap: a boolean model property, or its negation.
class OrderedSwapKeyComparison : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(bool, invert, false);
};

/// A field fed the whole model, which shows the value of the first group whose boolean conditions all hold,
/// or its default.
template <class DV>
class OrderedSwapPropertyField : public PropertyField {
public:
    using PropertyField::PropertyField;

    struct Group {
        DV value;
        QList<Ref<OrderedSwapKeyComparison>> comparisons;
    };

    Task<TaskOutcome> SetValue(Value value) override {
        const PropertyFieldModelPtr model = value.AsObject<IPropertyFieldModel>();
        for (const Group& group : Groups()) {
            bool holds = true;
            for (const Ref<OrderedSwapKeyComparison>& comparison : group.comparisons) {
                const std::optional<bool> equal = IsEqual(model, comparison->key, comparison->invert);
                if (!equal) {
                    return Task<TaskOutcome>::Completed(
                        TaskOutcome::Failure(Label() + " could not read the flag [" + comparison->key + "]"));
                }
                if (!*equal) {
                    holds = false;
                    break;
                }
            }
            if (holds) {
                ApplyValue(group.value);
                return Task<TaskOutcome>::Completed(TaskOutcome::Success());
            }
        }
        ApplyValue(DefaultValue());
        return Task<TaskOutcome>::Completed(TaskOutcome::Success());
    }

protected:
    virtual QList<Group> Groups() const = 0;
    virtual DV DefaultValue() const = 0;
    virtual void ApplyValue(const DV& value) = 0;

    /// The flag, negated when `invert` is set; none without a model or a boolean.
    static std::optional<bool> IsEqual(const PropertyFieldModelPtr& model, const QString& property,
                                       bool invert) {
        const std::optional<qint64> key =
            model ? model->PropertyKeys().Parse(property, Qt::CaseSensitive) : std::nullopt;
        const Value flag = key ? model->GetPropertyFieldValue(*key) : Value();
        if (!flag.IsBool()) {
            return std::nullopt;
        }
        return flag.To<bool>() != invert;
    }
};

/// Evaluates a nested group for the model that its value carries.
class PropertyFieldEvaluatorGroupSetter : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    AUTHORED_REQUIRED(PropertyFieldEvaluatorGroup, evaluator);
};

/// Evaluates a nested group for the model of a wrapper value.
class EvaluatorGroupWrapperPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(PropertyFieldEvaluatorGroup, propertyEvaluator);
};

} // namespace Vexlin::Fields
