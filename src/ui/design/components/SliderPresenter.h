#pragma once

#include "ui/design/components/InteractableSaffelAssetPresenter.h"

namespace Vexlin {

/// A design slider as screens see it.
class SliderPresenter : public InteractableSaffelAssetPresenter<SliderComponentController, SliderView> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The user moved the slider.
    Event<float> OnValueChanged;

    /// What `SetValue` was last given. The user's changes only come through `OnValueChanged`.
    float GetValue() const { return value; }
    void SetValue(float newValue);
    void SetRange(float minValue, float maxValue, bool wholeNumbers);
    void SetRangeVisible(bool visible);
    void SetValueVisible(bool visible);
    void SetMarkVisible(bool visible);
    void SetMark(float markValue);

protected:
    void Listen(SliderView& source) override;

private:
    float value = 0;
};

} // namespace Vexlin
