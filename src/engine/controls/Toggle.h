#pragma once

#include "engine/controls/Selectable.h"
#include "engine/controls/ToggleGroup.h"

namespace Vexlin {

/// A control that a tap switches on and off. Its children bind to `isOn`.
class Toggle : public Selectable, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE AuthorIsOn NOTIFY isOnChanged)
    Q_PROPERTY(Vexlin::ToggleGroup* group READ AuthoredGroup WRITE AuthorGroup)

public:
    using Selectable::Selectable;

    /// Raised for changes by code too.
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Ref<ToggleGroup> Group() const { return group; }
    /// Joins a group, or leaves it. If this toggle is on, the others in the group go off.
    void SetGroup(const Ref<ToggleGroup>& value);

    void OnPointerClick(PointerEventData& event) override;

Q_SIGNALS:
    void isOnChanged();

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void AuthorIsOn(bool on);
    ToggleGroup* AuthoredGroup() const { return group.Get(); }
    void AuthorGroup(ToggleGroup* value);

    Ref<ToggleGroup> group;
    bool isOn = false;
};

} // namespace Vexlin
