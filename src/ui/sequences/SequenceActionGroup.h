#pragma once

#include "ui/sequences/SequenceActionComposite.h"

namespace Vexlin {

/// Runs its children together, and finishes when the last has. A tap skips every child still running.
class SequenceActionGroup : public SequenceActionComposite {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceActionComposite::SequenceActionComposite;

    bool Iterate() override;

protected:
    Task<bool> ExecuteInternal() override;

private:
    /// Present only while the children run.
    std::optional<QList<Task<bool>>> actionTasks;
};

} // namespace Vexlin
