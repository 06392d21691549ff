/*
 * Keeps a slider, its number texts and its mark in step. Changes made by code run with `sliding`
 * set, so OnSliderValueChanged ignores what the slider reports meanwhile. A move by the user
 * arrives through that handler, which brings the view up to date and then raises OnValueChanged.
 */
#include "ui/design/components/SliderView.h"

#include "engine/text/Numbers.h"

#include <QScopedValueRollback>

namespace Vexlin {
namespace {

constexpr auto ValueFormat = "0.##";
constexpr auto RangeFormat = "0.#";

void Write(const Ref<TextItem>& text, float number, const QString& format) {
    if (text) {
        text->SetText(FormatNumber(number, format, Culture::Invariant()));
    }
}

} // namespace

void SliderView::SetValue(float newValue, bool silent) {
    if (sliding) {
        return;
    }
    const QScopedValueRollback guard(sliding, true);
    value = newValue;
    silent ? slider->SetValueWithoutNotify(value) : slider->SetValue(value);
    Write(currentValueText, value, ValueFormat);
}

void SliderView::SetRange(float minValue, float maxValue, bool wholeNumbers) {
    // If the slider reports a change while its bounds move, the flag keeps that from being raised
    // as the user's.
    const QScopedValueRollback guard(sliding, true);
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetWholeNumbers(wholeNumbers);
    Write(minValueText, minValue, RangeFormat);
    Write(maxValueText, maxValue, RangeFormat);
}

void SliderView::SetRangeVisible(bool visible) {
    minValueText.SetActive(visible);
    maxValueText.SetActive(visible);
}

void SliderView::SetValueVisible(bool visible) {
    currentValueText.SetActive(visible);
}

void SliderView::SetMarkVisible(bool visible) {
    if (mark) {
        mark->Object()->SetActive(visible);
    }
}

void SliderView::SetMark(float markValue) {
    // An empty or reversed range has no place for a mark, so the old anchors stay.
    if (!mark || slider->MaxValue() <= slider->MinValue()) {
        return;
    }
    markValue = std::clamp(markValue, slider->MinValue(), slider->MaxValue());
    if (slider->WholeNumbers()) {
        markValue = std::nearbyint(markValue);
    }
    // In a whole-number range of 0 to 10, a mark of 2.6 becomes 3 and both anchors get x = 0.3.
    const float position = Maths::InverseLerp(slider->MinValue(), slider->MaxValue(), markValue);
    mark->SetAnchors({position, 0}, {position, 1});
}

void SliderView::Awake() {
    SaffelAssetView::Awake();
    slider->ValueChanged.Add(this, &SliderView::OnSliderValueChanged);
}

void SliderView::OnSetInteractable(bool interactable) {
    slider->SetInteractable(interactable);
}

void SliderView::OnSliderValueChanged(float newValue) {
    if (sliding || Maths::Approximately(newValue, value)) {
        return;
    }
    // The guard inside SetValue has ended before the event goes out, so a listener may call
    // SetValue again and is not turned away.
    SetValue(newValue);
    OnValueChanged.Raise(newValue);
}

} // namespace Vexlin
