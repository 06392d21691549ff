#pragma once

#include "ui/enhanceables/Enhanceable.h"

namespace Vexlin {

/// Hands its level to one of several enhanceables, chosen by a state.
class EnhanceableJunction : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Chooses the state's enhanceable and shows the level on it.
    void SetState(int state);
    void SetEnhanceable(int index);

protected:
    void Awake() override;
    void RefreshLevel() override;

private:
    void Select(const Ref<Enhanceable>& chosen);

    AUTHORED_LIST(Enhanceable, stateEnhanceables);
    AUTHORED_REF(Enhanceable, modeEnhanceable);
};

} // namespace Vexlin
