/*
 * Keeps the list of toggles that join through their group setter, and switches the rest off when
 * one goes on.
 */
#include "engine/controls/ToggleGroup.h"

#include "engine/controls/Toggle.h"

namespace Vexlin {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found =
        std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::SwitchOthersOff(const Toggle* spared, bool notify) {
    toggles.removeIf([](const Ref<Toggle>& toggle) { return !toggle; });
    // Runs over a copy, since `Set` calls listeners that may join or leave the group meanwhile.
    for (const Ref<Toggle>& toggle : QList(toggles)) {
        if (toggle && toggle.Get() != spared) {
            toggle->Set(false, notify);
        }
    }
}

} // namespace Vexlin
