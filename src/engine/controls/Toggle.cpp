/*
 * Switches on and off by tap or by code, turning the other toggles of its group off before its own
 * listeners hear of the change; values authored in QML are set behind the guard.
 */
#include "engine/controls/Toggle.h"

namespace Vexlin {

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    if (const Ref<ToggleGroup> before = std::exchange(group, value)) {
        before->toggles.removeAll(Ref(this));
    }
    if (!group) {
        return;
    }
    group->toggles.append(this);
    if (isOn && IsActiveInTree()) {
        group->SwitchOthersOff(this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (!Accepts(event)) {
        return;
    }
    if (isOn && group && !group->AllowSwitchOff()) {
        // The choice stands, but a picker still wants to hear that it was made again.
        ValueChanged.Raise(true);
        return;
    }
    SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(isOn, on) == on) {
        return;
    }
    // `isOn` already holds the new value here, so a listener of a toggle that goes off can set it
    // again without recursing.
    if (on && group) {
        group->SwitchOthersOff(this, notify);
    }
    Q_EMIT isOnChanged();
    if (notify) {
        ValueChanged.Raise(isOn);
    }
}

void Toggle::AuthorIsOn(bool on) {
    Guarded([&] { SetIsOn(on); });
}

void Toggle::AuthorGroup(ToggleGroup* value) {
    Guarded([&] { SetGroup(value); });
}

} // namespace Vexlin
