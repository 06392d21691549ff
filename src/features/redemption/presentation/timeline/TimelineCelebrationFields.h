#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin {
class SequenceActionDirectorSetSequence;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// The base of the fields that turn a step's record into the data of its timeline celebration.
class TimelineCelebrationPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using PropertyField::PropertyField;

    /// Forgets the data.
    void Cleanup() override;

protected:
    Ref<SequenceActionDirectorSetSequence> Celebration() const;
    const QString& Theme() const { return theme; }

private:
    AUTHORED_REQUIRED(SequenceActionDirectorSetSequence, celebration);
    /// The look of the celebration's groups; empty for the plain one.
    AUTHORED(QString, theme);
};

/// Gives a step's amount to its currency celebration, as coins or as gems.
class CurrencyCelebrationPropertyField : public TimelineCelebrationPropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineCelebrationPropertyField::TimelineCelebrationPropertyField;

    Task<TaskOutcome> SetValue(Value value) override;

private:
    /// "Coin" or "Gem".
    AUTHORED(QString, currency);
};

/// Gives a step's container to its container celebration.
class ContainerCelebrationPropertyField : public TimelineCelebrationPropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineCelebrationPropertyField::TimelineCelebrationPropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
};

/// Gives a step's changed set variants to its summary celebration.
class SummaryCelebrationPropertyField : public TimelineCelebrationPropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineCelebrationPropertyField::TimelineCelebrationPropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
};

} // namespace Vexlin::Redemption
