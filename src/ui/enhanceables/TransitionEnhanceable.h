#pragma once

#include "engine/animation/Ease.h"
#include "ui/enhanceables/Enhanceable.h"

namespace Vexlin {

/// A leader that eases its level over time, also while its object is inactive.
class TransitionEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Seconds for a change of 1; a smaller change takes its share.
    OBSERVABLE(float, transitionTime, TransitionTime, 0.25F);

    void Enhance(float newLevel) override;
    void Enhance(float newLevel, bool immediate);
    /// Stops where it is.
    void ResetTransition() { transition.Stop(); }

private:
    Routine EnhanceOverTime(float target, float duration);

    AUTHORED(Vexlin::Ease::Type, ease, Ease::Type::QuadraticOut);
    Routine transition;
};

} // namespace Vexlin
