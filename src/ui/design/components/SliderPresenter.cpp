/*
 * Forwards a screen's slider settings to the view, if there is one, and raises the view's changes
 * again as the presenter's own event. Only the value is also stored here.
 */
#include "ui/design/components/SliderPresenter.h"

namespace Vexlin {

void SliderPresenter::SetValue(float newValue) {
    if (View()) {
        // Stored only when a view receives it: after a call without a view, GetValue() still gives
        // the earlier number.
        value = newValue;
        View()->SetValue(value);
    }
}

void SliderPresenter::SetRange(float minValue, float maxValue, bool wholeNumbers) {
    if (View()) {
        View()->SetRange(minValue, maxValue, wholeNumbers);
    }
}

void SliderPresenter::SetRangeVisible(bool visible) {
    if (View()) {
        View()->SetRangeVisible(visible);
    }
}

void SliderPresenter::SetValueVisible(bool visible) {
    if (View()) {
        View()->SetValueVisible(visible);
    }
}

void SliderPresenter::SetMarkVisible(bool visible) {
    if (View()) {
        View()->SetMarkVisible(visible);
    }
}

void SliderPresenter::SetMark(float markValue) {
    if (View()) {
        View()->SetMark(markValue);
    }
}

void SliderPresenter::Listen(SliderView& source) {
    RelayPointerEvents(source);
    source.OnValueChanged.Add(this, [this](float moved) { OnValueChanged.Raise(moved); });
}

} // namespace Vexlin
