#pragma once

#include "engine/controls/TrackControl.h"

namespace Vexlin {

/// Shows and sets how far something is scrolled. Its handle binds to `handleStart` and `handleLength`.
class Scrollbar : public TrackControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value READ GetValue NOTIFY handleChanged)
    /// In units, from the left or the top of the bar.
    Q_PROPERTY(float handleStart READ HandleStart NOTIFY handleChanged)
    Q_PROPERTY(float handleLength READ HandleLength NOTIFY handleChanged)

public:
    explicit Scrollbar(QQuickItem* parent = nullptr);

    /// The share of the bar that the handle takes; 1 when there is nothing to scroll.
    OBSERVABLE(float, handleShare, HandleShare, 0.2F);

    /// From 0 at the left or the bottom to 1.
    float GetValue() const { return value; }
    void SetValue(float input);
    void SetValueWithoutNotify(float input);

    float HandleStart() const;
    float HandleLength() const { return TrackLength() * Maths::Clamp01(HandleShare()); }

Q_SIGNALS:
    void handleChanged();

protected:
    void Grab(float place) override;
    void MoveHandleTo(float place) override;
    void OnDimensionsChange() override;

private:
    float Travel() const { return TrackLength() - HandleLength(); }

    float value = 0;
    /// Where on the handle the pointer holds it.
    float grip = 0;
};

} // namespace Vexlin
