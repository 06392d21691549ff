#pragma once

#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

/// Runs its child only while it is switched on, which a model's flag usually decides. Switched off, it
/// finishes at once and leaves its child alone.
class SequenceActionToggle : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isActive READ GetIsActive WRITE SetIsActive)

public:
    using SequenceAction::SequenceAction;

    bool GetIsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

    bool Iterate() override;
    void Cleanup() override;

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    AUTHORED_REF(SequenceAction, action);

    bool isActive = true;
};

} // namespace Vexlin
