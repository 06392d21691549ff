#pragma once

#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

/// Waits for a while of game time. A tap does not shorten it; a cancel ends it at the next frame.
class SequenceActionDelay : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceAction::SequenceAction;

protected:
    Task<bool> ExecuteInternal() override;

private:
    /// In seconds.
    AUTHORED(float, time, 0);
};

} // namespace Vexlin
