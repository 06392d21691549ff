/*
 * Turns a pointer's place on the bar into a value from 0 to 1, and that value back into the
 * handle's start.
 */
#include "engine/controls/Scrollbar.h"

namespace Vexlin {

Scrollbar::Scrollbar(QQuickItem* parent) : TrackControl(parent) {
    connect(this, &Scrollbar::handleShareChanged, this, &Scrollbar::handleChanged);
    connect(this, &Scrollbar::orientationChanged, this, &Scrollbar::handleChanged);
}

void Scrollbar::SetValue(float input) {
    const float before = value;
    SetValueWithoutNotify(input);
    if (value != before) {
        ValueChanged.Raise(value);
    }
}

void Scrollbar::SetValueWithoutNotify(float input) {
    if (std::exchange(value, Maths::Clamp01(input)) != Maths::Clamp01(input)) {
        Q_EMIT handleChanged();
    }
}

float Scrollbar::HandleStart() const {
    // The start counts from the top, so a vertical bar at value 1 starts at 0.
    return Travel() * (Orientation() == Qt::Horizontal ? value : 1 - value);
}

void Scrollbar::Grab(float place) {
    const float alongHandle = place - Travel() * value;
    // Off the handle, the grip is its middle: with length 20 and travel 80, pressing at 90 leads
    // to (90 - 10) / 80 = 1.
    grip = alongHandle >= 0 && alongHandle <= HandleLength() ? alongHandle : HandleLength() / 2;
}

void Scrollbar::MoveHandleTo(float place) {
    if (Travel() > 0) {
        SetValue((place - grip) / Travel());
    }
}

void Scrollbar::OnDimensionsChange() {
    Q_EMIT handleChanged();
}

} // namespace Vexlin
