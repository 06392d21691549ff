#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Toggle;

/// Lets at most one of its toggles be on. A toggle joins through its `group`.
class ToggleGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Whether a tap on the toggle that is on switches it off. Code always may.
    OBSERVABLE(bool, allowSwitchOff, AllowSwitchOff, false);

    /// The toggle that is on; empty when none is.
    Ref<Toggle> ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true) { SwitchOthersOff(nullptr, notify); }

private:
    friend class Toggle;

    void SwitchOthersOff(const Toggle* spared, bool notify);

    QList<Ref<Toggle>> toggles;
};

} // namespace Vexlin
