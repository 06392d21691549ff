#pragma once

#include "engine/controls/TrackControl.h"

namespace Vexlin {

/// Picks a number from a range. Its children bind to `normalizedValue`.
class Slider : public TrackControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value READ GetValue WRITE AuthorValue NOTIFY valueChanged)
    Q_PROPERTY(float normalizedValue READ NormalizedValue NOTIFY valueChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    OBSERVABLE(float, minValue, MinValue, 0);
    OBSERVABLE(float, maxValue, MaxValue, 1);
    OBSERVABLE(bool, wholeNumbers, WholeNumbers, false);
    /// The handle's length. Its middle travels between half of this from each end.
    OBSERVABLE(float, handleSize, HandleSize, 0);

    float GetValue() const { return value; }
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }

    float NormalizedValue() const { return Maths::InverseLerp(MinValue(), MaxValue(), value); }
    void SetNormalizedValue(float share) { SetValue(Maths::Lerp(MinValue(), MaxValue(), share)); }

Q_SIGNALS:
    void valueChanged();

protected:
    /// Every change passes through here. The value is limited to the range, and rounded for whole numbers.
    virtual void Set(float input, bool sendCallback);

    void MoveHandleTo(float place) override;
    void componentComplete() override;

private:
    void AuthorValue(float input);
    void OnRangeChanged();

    float value = 0;
};

} // namespace Vexlin
