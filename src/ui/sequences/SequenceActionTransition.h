#pragma once

#include "engine/animation/Ease.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

/// The base of steps that carry a value along an easing curve for `duration` seconds of game time. A tap or
/// a cancel lands the value at its end at once.
class SequenceActionTransition : public SequenceAction {
    Q_OBJECT

public:
    using SequenceAction::SequenceAction;

    bool Iterate() override;
    void CompleteTransition();

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override { CompleteTransition(); }
    /// Shows an eased progress. The back curves bring values below 0 and above 1.
    virtual void UpdateProgress(float pctComplete) {}

private:
    AUTHORED(float, duration, 0);
    AUTHORED(Vexlin::Ease::Type, ease, Ease::Type::Linear);

    float timeRemaining = 0;
};

} // namespace Vexlin
