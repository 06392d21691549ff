#pragma once

#include "engine/geometry/Maths.h"
#include "engine/objects/Authored.h"

#include <QQmlEngine>

namespace Vexlin {

/// The numbers at level 0 and at level 1.
class EnhanceableValue : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    virtual float Min() const { return minValue; }
    virtual float Max() const { return maxValue; }
    void SetBaseMin(float value) { minValue = value; }
    void SetBaseMax(float value) { maxValue = value; }
    /// Not clamped, so an ease can overshoot.
    float GetValueAtLevel(float level) const { return Maths::LerpUnclamped(Min(), Max(), level); }

private:
    AUTHORED(float, minValue, 0);
    AUTHORED(float, maxValue, 0);
};

} // namespace Vexlin
