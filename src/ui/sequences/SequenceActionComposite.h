#pragma once

#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

/// The base of steps with children, which pass a cancel and a clean-up to each of them in order.
class SequenceActionComposite : public SequenceAction {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "actions")

public:
    using SequenceAction::SequenceAction;

    void Cleanup() override;

    const QList<Ref<SequenceAction>>& Actions() const { return actions; }

protected:
    /// Every child lands in its end state, those that have not started too.
    void CancelInternal() override;

    AUTHORED_LIST(SequenceAction, actions);
};

} // namespace Vexlin
