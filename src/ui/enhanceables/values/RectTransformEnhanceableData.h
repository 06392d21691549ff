/*
 * Declares a value that drives a rectangle's property, authored or built in code.
 */
#pragma once

#include "engine/geometry/RectTransform.h"
#include "ui/enhanceables/values/RectTransformEnhanceableValue.h"

namespace Vexlin {

/// A value for one property of a rectangle.
class RectTransformEnhanceableData : public RectTransformEnhanceableValue {
    Q_OBJECT
    QML_ELEMENT

public:
    RectTransformEnhanceableData() = default;
    // The owner becomes the QObject parent, which deletes this value along with itself; with null,
    // the caller has to.
    RectTransformEnhanceableData(Property driven, float min, float max, QObject* owner);

    void ApplyValue(float level, RectTransform& rect) const;

private:
    AUTHORED(Vexlin::RectTransformEnhanceableValue::Property, property);
};

} // namespace Vexlin
