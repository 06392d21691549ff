#pragma once

#include "ui/enhanceables/Enhanceable.h"

namespace Vexlin {

class ScrollRect;

/// Locks a scroll rect above level 0, or with `invert` at level 0.
class ScrollRectEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT

protected:
    void RefreshLevel() override;

private:
    void SetLocked(bool locked);
    Routine LockDelay();

    AUTHORED_REF(ScrollRect, scrollRect);
    AUTHORED(bool, lockScroll, true);
    AUTHORED(bool, invert, false);
    Routine unlocking;
};

} // namespace Vexlin
