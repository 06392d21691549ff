/*
 * Wraps a slider and a label into one row. The slider holds the value, and each change it reports
 * rewrites the label before it goes on through ValueChanged.
 */
#include "ui/debug/DebugOption_Slider.h"

#include "engine/controls/Slider.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void DebugOption_Slider::Awake() {
    slider->ValueChanged.Add(this, &DebugOption_Slider::OnSliderChanged);
    valueText->SetText(Format(valueFormat, slider->GetValue()));
}

float DebugOption_Slider::Value() const {
    return slider->GetValue();
}

void DebugOption_Slider::SetValue(float value) {
    slider->SetValue(value);
}

void DebugOption_Slider::OnSliderChanged(float value) {
    valueText->SetText(Format(valueFormat, value));
    ValueChanged.Raise(value);
}

} // namespace Vexlin
