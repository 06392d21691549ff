#pragma once

#include "ui/sequences/SequenceActionComposite.h"

namespace Vexlin {

/// Runs its children one after another. A child that ends with false does not stop it; a cancel does, and
/// the children after the running one never start.
class SequenceActionChain : public SequenceActionComposite {
    Q_OBJECT
    QML_ELEMENT

public:
    using SequenceActionComposite::SequenceActionComposite;

    bool Iterate() override;

    /// For chains built at run time.
    void SetActions(const QList<Ref<SequenceAction>>& steps) { actions = steps; }

protected:
    Task<bool> ExecuteInternal() override;

private:
    /// With it, a tap skips the whole chain instead of going to the running child.
    AUTHORED(bool, skipAllOnIterate, false);

    Ref<SequenceAction> activeAction;
};

} // namespace Vexlin
