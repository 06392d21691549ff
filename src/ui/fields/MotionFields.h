#pragma once

#include "ui/fields/KeyPairLookup.h"
#include "ui/fields/KeyPairs.h"
#include "ui/fields/PropertyField.h"

namespace Vexlin {
class Animator;
class AnimatorTriggerGroup;
class Enhanceable;
} // namespace Vexlin

namespace Vexlin::Fields {

/// Fires the animator trigger that the value's key maps to, else `defaultValue`. While its object is hidden
/// the trigger waits, and fires when the field is next enabled.
class AnimatorTriggerPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void SetTrigger(const QString& trigger);

protected:
    void OnEnable() override;

private:
    AUTHORED_REQUIRED(Animator, animator);
    /// Empty for none, which makes an unknown key a failure.
    AUTHORED(QString, defaultValue);
    AUTHORED_LIST(KeyStringPair, keyPairs);
    KeyPairLookup<QString> lookup;
    QString enableTrigger;
};

/// Gives a trigger group the trigger list that the value's key maps to, else `defaultValues`; the group fires
/// one of them later, by index.
class AnimatorTriggerGroupMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REQUIRED(AnimatorTriggerGroup, animatorTriggerGroup);
    AUTHORED(QStringList, defaultValues);
    AUTHORED_LIST(KeyStringArrayPair, keyPairs);
    KeyPairLookup<QStringList> lookup;
};

/// Sets an enhanceable's level to the number that the value's key maps to, else `defaultValue`.
class EnhanceableValueMapPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REQUIRED(Enhanceable, enhanceable);
    AUTHORED(float, defaultValue, 0);
    AUTHORED_LIST(KeyFloatPair, keyPairs);
    KeyPairLookup<float> lookup;
};

} // namespace Vexlin::Fields
