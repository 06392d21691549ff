#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin {
class SequenceActionIncrementCountTransition;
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

} // namespace Vexlin::Fields
