#pragma once

#include "engine/controls/Selectable.h"

namespace Vexlin {

/// A control that is tapped.
class Button : public Selectable, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    using Selectable::Selectable;

    Event<> Clicked;

    /// Acts as if tapped, whether or not it is interactable.
    void Click();

    void OnPointerClick(PointerEventData& event) override;

Q_SIGNALS:
    /// For looks that QML changes by itself. It comes before `Clicked`.
    void clicked();
};

} // namespace Vexlin
