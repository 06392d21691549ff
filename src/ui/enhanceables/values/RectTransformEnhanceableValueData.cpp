/*
 * Reads one property of a rectangle at the moment of the call and can flip its sign, so that a sum
 * of measurements can also subtract.
 */
#include "ui/enhanceables/values/RectTransformEnhanceableValueData.h"

#include "core/logging/VELog.h"

namespace Vexlin {

float RectTransformEnhanceableValueData::CalculateValue() const {
    // The check has to come before Measure, which dereferences the rectangle.
    const float value = rectTransform ? Measure() : 0;
    // A width of 120 counts as -120 when inverted.
    return invert ? -value : value;
}

float RectTransformEnhanceableValueData::Measure() const {
    using enum RectTransformEnhanceableValue::Property;
    switch (property) {
    case Width:
        return rectTransform->Width();
    case Height:
        return rectTransform->Height();
    case AnchoredPosX:
        return rectTransform->AnchoredPosition().x;
    case AnchoredPosY:
        return rectTransform->AnchoredPosition().y;
    case ScaleX:
        return rectTransform->LocalScale().x;
    case ScaleY:
        return rectTransform->LocalScale().y;
    case Rotation:
        return rectTransform->Rotation();
    }
    VELog::LogWarning("Property type not supported!");
    return 0;
}

} // namespace Vexlin
