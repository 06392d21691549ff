/*
 * Keeps a value within its range and turns a place on the track into one. A value given before
 * completion is stored as it is, and limited in `componentComplete`.
 */
#include "engine/controls/Slider.h"

namespace Vexlin {

Slider::Slider(QQuickItem* parent) : TrackControl(parent) {
    for (const auto signal :
         {&Slider::minValueChanged, &Slider::maxValueChanged, &Slider::wholeNumbersChanged}) {
        Connect(this, signal, this, &Slider::OnRangeChanged);
    }
}

void Slider::Set(float input, bool sendCallback) {
    const float limited = std::isnan(input) ? MinValue() : Maths::Clamp(input, MinValue(), MaxValue());
    const float next = WholeNumbers() ? std::nearbyint(limited) : limited;
    if (std::exchange(value, next) == next) {
        return;
    }
    Q_EMIT valueChanged();
    if (sendCallback) {
        ValueChanged.Raise(next);
    }
}

void Slider::MoveHandleTo(float place) {
    // With a track of 100 and a handle of 20, the middle runs from 10 to 90, so 30 gives 0.25.
    SetNormalizedValue(Maths::InverseLerp(HandleSize() / 2, TrackLength() - HandleSize() / 2, place));
}

void Slider::componentComplete() {
    TrackControl::componentComplete();
    Guarded([this] { OnRangeChanged(); });
}

void Slider::AuthorValue(float input) {
    // QML may give the value before the range.
    if (!isComponentComplete()) {
        value = input;
        return;
    }
    Guarded([&] { SetValue(input); });
}

void Slider::OnRangeChanged() {
    if (isComponentComplete()) {
        SetValue(value);
        // The normalized value can change while the value stays: 5 is 0.5 of 0 to 10, but 0.25 of
        // 0 to 20.
        Q_EMIT valueChanged();
    }
}

} // namespace Vexlin
