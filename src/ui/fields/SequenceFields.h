#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin {
class SequenceActionIncrementCountTransition;
class SequenceActionMeterProgress;
class SequenceActionPropertyFieldEvaluator;
class SequenceActionToggle;
} // namespace Vexlin

namespace Vexlin::Fields {

/// Gives a count-up step its target; the screen shows the count when the sequence runs the step.
class SequenceActionIncrementCountPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(SequenceActionIncrementCountTransition, actionTransition);
};

/// Switches a step of a sequence on or off by a flag, or by its negation when `invert` is set.
class SequenceActionTogglePropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(SequenceActionToggle, actionToggle);
    AUTHORED(bool, invert, false);
};

/// Gives a meter step its progress, a boxed `ProgressValue`; the meter shows where it starts at once.
class MeterProgressPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    AUTHORED_REF(SequenceActionMeterProgress, meterProgressAction);
};

/// Hands the model its value carries to a model-bound step, which shows it at once or when it runs.
class SequenceActionEvaluatorPropertyField : public PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

protected:
    void OnDestroy() override { Cleanup(); }

private:
    AUTHORED_REQUIRED(SequenceActionPropertyFieldEvaluator, evaluatorAction);
};

} // namespace Vexlin::Fields
