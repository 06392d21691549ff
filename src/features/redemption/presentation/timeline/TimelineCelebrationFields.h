#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin {
class SequenceActionDirectorSetSequence;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// Gives a step's amount to its currency celebration, as coins or as gems.
class CurrencyCelebrationPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    AUTHORED_REF(SequenceActionDirectorSetSequence, celebration);
    /// "Coin" or "Gem".
    AUTHORED(QString, currency);
    /// The look of the celebration's groups; empty for the plain one.
    AUTHORED(QString, theme);
};

/// Gives a step's container to its container celebration.
class ContainerCelebrationPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    AUTHORED_REF(SequenceActionDirectorSetSequence, celebration);
    /// The look of the container's groups; empty for the plain one.
    AUTHORED(QString, theme);
};

/// Gives a step's changed set variants to its summary celebration.
class SummaryCelebrationPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

private:
    AUTHORED_REF(SequenceActionDirectorSetSequence, celebration);
    /// The look of the summary's scene; empty for the plain one.
    AUTHORED(QString, theme);
};

} // namespace Vexlin::Redemption
