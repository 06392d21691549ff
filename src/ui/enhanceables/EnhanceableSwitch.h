/*
 * Fans one state out to each listed junction, which uses it as an index into its own entries, so
 * the state must be valid in all of them.
 */
#pragma once

#include "ui/enhanceables/EnhanceableJunction.h"

namespace Vexlin {

/// Puts several junctions into one state.
class EnhanceableSwitch : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetState(int newState) {
        state = newState;
        RefreshState();
    }

    void RefreshState() {
        for (const Ref<EnhanceableJunction>& junction : junctions) {
            junction->SetState(state);
        }
    }

private:
    AUTHORED(int, state, 0);
    AUTHORED_LIST(EnhanceableJunction, junctions);
};

} // namespace Vexlin
