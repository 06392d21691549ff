/*
 * Gives the field tests a model and three recording fields, whose answers the test sets and whose
 * calls it reads back. The model serves values from a map that the test fills. The fields sit on
 * the real base classes and override the points where a value arrives, so the base class logic
 * runs while the result lands in plain members.
 */
#pragma once

#include "engine/tasks/TaskCompletionSource.h"
#include "ui/fields/GenericFieldKinds.h"

namespace Vexlin::Testing {

using namespace Fields;

/// A card-like model with a few keys.
enum class ProbeKey { Name, Rarity, IsFoil, IsGraded, Points, Back };

// Values are stored under the enumerator's name, so a test sets them with values.Set("Rarity",
// "Epic") and the field asks with ProbeKey::Rarity.
class ProbeCardModel : public PropertyFieldModel<ProbeKey> {
public:
    Value GetPropertyFieldValue(ProbeKey key) const override { return values.Get(EnumName(key)); }
    QString PropertyFieldMeta(ProbeKey key) const override { return "card " + id + " " + EnumName(key); }

    QString id = "7";
    StringMap<Value> values;
};

/// Notes what it is given, and answers as told: at once, or when the test completes `pending`.
class ProbeField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override {
        shown = value;
        ++calls;
        metaSeen = GetMeta();
        // The value, the count and the meta are recorded before this call, so the callback already
        // sees them.
        if (onSet) {
            onSet();
        }
        // This is no coroutine, so the exception leaves SetValue itself instead of arriving
        // through a task. It also wins over `pending`.
        if (throws) {
            throw std::runtime_error("cannot show it");
        }
        if (pending) {
            return pending->GetTask();
        }
        return Task<TaskOutcome>::Completed({succeed, error});
    }

    Value shown;
    int calls = 0;
    QString metaSeen;
    std::optional<TaskCompletionSource<TaskOutcome>> pending;
    /// Called as the value is given, before it answers.
    std::function<void()> onSet;
    AUTHORED(bool, succeed, true);
    AUTHORED(QString, error);
    AUTHORED(bool, throws, false);
};

/// A map of texts, shown in `shown`.
class ProbeMapField : public GenericMapPropertyField<QString> {
    Q_OBJECT
    QML_ELEMENT

public:
    using GenericMapPropertyField::GenericMapPropertyField;

    QList<std::pair<QString, QString>> pairs;
    QString shown;

protected:
    QList<std::pair<QString, QString>> KeyPairs() const override { return pairs; }
    Task<TaskOutcome> SetMapValue(Value value) override {
        // A key that is not in the lookup shows "default" and still counts as success.
        shown = Lookup().value(value.ToString(), "default");
        return Task<TaskOutcome>::Completed(TaskOutcome::Success());
    }
};

class ProbeSwapField : public OrderedSwapPropertyField<QString> {
    Q_OBJECT
    QML_ELEMENT

public:
    using OrderedSwapPropertyField::OrderedSwapPropertyField;

    QList<Group> groups;
    QString shown;

protected:
    QList<Group> Groups() const override { return groups; }
    QString DefaultValue() const override { return "plain"; }
    void ApplyValue(const QString& value) override { shown = value; }
};

} // namespace Vexlin::Testing
