#pragma once

#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

class Animator;

/// Plays a state of an animator to its end. A tap or a cancel jumps to its last frame.
class SequenceActionAnimation : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int LAYER = 0;

    using SequenceAction::SequenceAction;

    bool Iterate() override;
    /// Until the state has reached its end once, loops included.
    bool IsPlaying() const;
    void CompleteAnimation();

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override { CompleteAnimation(); }

private:
    AUTHORED_REQUIRED(Animator, animator);
    AUTHORED(QString, animationName);
};

} // namespace Vexlin
