/*
 * Describes one signed term that an end of a value adds to its base.
 */
#pragma once

#include "engine/geometry/RectTransform.h"
#include "ui/enhanceables/values/RectTransformEnhanceableValue.h"

namespace Vexlin {

/// One measurement of a rectangle.
class RectTransformEnhanceableValueData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// 0 without a rectangle.
    float CalculateValue() const;

private:
    // Needs a rectangle, which CalculateValue checks for first.
    float Measure() const;

    AUTHORED(Vexlin::RectTransformEnhanceableValue::Property, property);
    AUTHORED_REF(RectTransform, rectTransform);
    // Makes the measurement one to subtract from the sum.
    AUTHORED(bool, invert, false);
};

} // namespace Vexlin
