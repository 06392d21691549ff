#pragma once

#include "engine/animation/Animator.h"
#include "ui/enhanceables/Enhanceable.h"

namespace Vexlin {

/// Writes the level to a parameter of an animator.
class AnimationEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override { RefreshLevel(); }
    void RefreshLevel() override { animator->SetFloat(parameter, Level()); }

private:
    AUTHORED_REF(Animator, animator);
    AUTHORED(QString, parameter, "progress");
};

} // namespace Vexlin
