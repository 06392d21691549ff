#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin {
class SequenceActionDirectorSetSequence;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// Gives an avatar step's avatar to the step's customization celebration, in the step's theme when the
/// celebration has a look for it: `CustomizationCelebrationPropertyField { step: celebration }`.
class CustomizationCelebrationPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    AUTHORED_REQUIRED(SequenceActionDirectorSetSequence, step);
};

/// Gives a trophy step's trophy to the step's trophy celebration, in the step's theme when the celebration
/// has a look for it.
class TrophyCelebrationPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    AUTHORED_REQUIRED(SequenceActionDirectorSetSequence, step);
};

} // namespace Vexlin::Redemption
