#pragma once

#include "engine/controls/Slider.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/SaffelAssetView.h"

namespace Vexlin {

/// Drives a slider together with the texts of its range and value, and a mark on its track.
class SliderView : public SaffelAssetView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The user moved the slider.
    Event<float> OnValueChanged;

    /// `silent` keeps the change from the slider's own listeners.
    void SetValue(float newValue, bool silent = true);
    void SetRange(float minValue, float maxValue, bool wholeNumbers);
    void SetRangeVisible(bool visible);
    void SetValueVisible(bool visible);
    void SetMarkVisible(bool visible);
    void SetMark(float markValue);

protected:
    void Awake() override;
    void GatherReferences() override { Gather(slider); }
    void OnSetInteractable(bool interactable) override;

private:
    void OnSliderValueChanged(float newValue);

    AUTHORED_REQUIRED(Slider, slider);
    AUTHORED_REF(TextItem, minValueText);
    AUTHORED_REF(TextItem, maxValueText);
    AUTHORED_REF(TextItem, currentValueText);
    /// A mark on the track; a slider may have none.
    AUTHORED_REF(RectTransform, mark);

    /// Set while the view itself changes the slider.
    bool sliding = false;
    float value = 0;
};

} // namespace Vexlin
