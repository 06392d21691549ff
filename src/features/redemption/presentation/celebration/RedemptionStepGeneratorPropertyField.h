#pragma once

#include "ui/fields/PropertyField.h"

namespace Vexlin {
class SequenceActionChain;
} // namespace Vexlin

namespace Vexlin::Redemption {

class RedemptionSequenceStep;

/// Turns a list value into one step per element, made from an authored template, and has its chain play
/// them in list order. Each new value, and each cleanup, destroys the steps of the value before.
class RedemptionStepGeneratorPropertyField : public Fields::PropertyField {
    Q_OBJECT
    QML_ELEMENT

public:
    using PropertyField::PropertyField;

    Task<TaskOutcome> SetValue(Value value) override;
    void Cleanup() override;

    int StepCount() const { return static_cast<int>(steps.size()); }
    const QList<Ref<RedemptionSequenceStep>>& Steps() const { return steps; }

protected:
    void OnDestroy() override { Cleanup(); }

private:
    AUTHORED_TEMPLATE(stepTemplate);
    /// Where the steps go.
    AUTHORED_REF(SceneObject, attach);
    AUTHORED_REQUIRED(SequenceActionChain, sequenceActionChain);

    QList<Ref<RedemptionSequenceStep>> steps;
    CancellationSource cancellationTokenSource;
};

} // namespace Vexlin::Redemption
