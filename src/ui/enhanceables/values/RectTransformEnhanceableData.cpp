/*
 * Drives one property of a rectangle with the value interpolated for a level.
 */
#include "ui/enhanceables/values/RectTransformEnhanceableData.h"

#include "core/logging/VELog.h"

namespace Vexlin {

RectTransformEnhanceableData::RectTransformEnhanceableData(Property driven, float min, float max,
                                                           QObject* owner)
    : RectTransformEnhanceableValue(owner), property(driven) {
    // These are the base ends; measurements given through SetMinData and SetMaxData are added when
    // the ends are read.
    SetBaseMin(min);
    SetBaseMax(max);
}

void RectTransformEnhanceableData::ApplyValue(float level, RectTransform& rect) const {
    const float value = GetValueAtLevel(level);
    switch (property) {
    case Property::Width:
        return rect.SetSize(Axis::Horizontal, value);
    case Property::Height:
        return rect.SetSize(Axis::Vertical, value);
    case Property::AnchoredPosX:
        return rect.SetAnchoredPosition(Axis::Horizontal, value);
    case Property::AnchoredPosY:
        return rect.SetAnchoredPosition(Axis::Vertical, value);
    case Property::ScaleX:
        // The scale is written as a pair, so the other axis is read back and kept: 2 for ScaleX on
        // (1, 3) gives (2, 3).
        return rect.SetLocalScale({value, rect.LocalScale().y});
    case Property::ScaleY:
        return rect.SetLocalScale({rect.LocalScale().x, value});
    case Property::Rotation:
        return rect.SetRotation(value);
    }
    // Reached just with a number outside the enumerators, as the cases above all return.
    VELog::LogWarning("Property type not supported!");
}

} // namespace Vexlin
