#pragma once

#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

/// Runs its children together, and finishes when the last has. A tap skips every child still running.
class SequenceActionGroup : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "actions")

public:
    using SequenceAction::SequenceAction;

    bool Iterate() override;
    void Cleanup() override;

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    AUTHORED_LIST(SequenceAction, actions);

    /// Present only while the children run.
    std::optional<QList<Task<bool>>> actionTasks;
};

} // namespace Vexlin
