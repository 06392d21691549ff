#pragma once

#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

/// Runs its children one after another. A child that fails with false does not stop it; a cancel does.
class SequenceActionChain : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "actions")

public:
    using SequenceAction::SequenceAction;

    bool Iterate() override;
    void Cleanup() override;

    /// For chains built at run time.
    void SetActions(const QList<Ref<SequenceAction>>& steps) { actions = steps; }
    const QList<Ref<SequenceAction>>& Actions() const { return actions; }

protected:
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    /// With it, a tap skips the whole chain instead of going to the running child.
    AUTHORED(bool, skipAllOnIterate, false);
    AUTHORED_LIST(SequenceAction, actions);

    Ref<SequenceAction> activeAction;
};

} // namespace Vexlin
