/*
 * Keeps the chosen entry active, switches the others off and forwards the level to the chosen one.
 * Inactive entries are not sent new levels, so SetState sends the current one after each choice.
 */
#include "ui/enhanceables/EnhanceableJunction.h"

#include "core/logging/VELog.h"
#include "engine/text/Format.h"

namespace Vexlin {

void EnhanceableJunction::SetState(int state) {
    SetEnhanceable(state);
    RefreshLevel();
}

void EnhanceableJunction::SetEnhanceable(int index) {
    // The index must lie within the list; an empty entry there leaves nothing chosen.
    Select(stateEnhanceables[index]);
    if (!modeEnhanceable) {
        VELog::LogWarning(Format("Could not find junction @ {0}", index));
    }
}

void EnhanceableJunction::Awake() {
    // Without an authored choice every entry starts inactive.
    if (!modeEnhanceable) {
        Select(nullptr);
    }
    Enhanceable::Awake();
}

void EnhanceableJunction::RefreshLevel() {
    if (modeEnhanceable) {
        modeEnhanceable->SetActive(true);
        modeEnhanceable->Enhance(Level());
    }
}

void EnhanceableJunction::Select(const Ref<Enhanceable>& chosen) {
    modeEnhanceable = chosen;
    for (const Ref<Enhanceable>& entry : stateEnhanceables) {
        if (entry) {
            entry->SetActive(entry == chosen);
        }
    }
}

} // namespace Vexlin
