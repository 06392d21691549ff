#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Image;

/// One step of a stepped meter.
class SteppedMeterPip : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// With `fullStep`, the step is either empty or full.
    void SetValue(float pct, bool fullStep);

private:
    AUTHORED_REQUIRED(Image, meter);
};

/// A meter cut into equal steps with gaps between them, across its whole width.
class SteppedMeter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue(float pct);
    int StepCount() const { return stepCount; }
    void SetStepCount(int count) { stepCount = count; }
    const QList<Ref<SteppedMeterPip>>& Pips() const { return pips; }

protected:
    void Awake() override;

private:
    void Layout();

    AUTHORED_TEMPLATE(pipTemplate);
    /// In the meter's units.
    AUTHORED(float, spacing, 0);
    AUTHORED(int, stepCount, 1);
    AUTHORED(bool, fullStep, false);

    QList<Ref<SteppedMeterPip>> pips;
};

} // namespace Vexlin
