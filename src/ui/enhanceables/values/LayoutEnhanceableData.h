/*
 * Interpolates between the two ends of a value and writes the result to one of four sizes of a
 * layout element, chosen by the authored property.
 */
#pragma once

#include "engine/geometry/LayoutElement.h"
#include "ui/enhanceables/values/RectTransformEnhanceableValue.h"

namespace Vexlin {

/// A value for one wish of a layout element.
class LayoutEnhanceableData : public RectTransformEnhanceableValue {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class LayoutProperty { MinWidth, MinHeight, PreferredWidth, PreferredHeight };
    Q_ENUM(LayoutProperty)

    void ApplyValue(float level, LayoutElement& element) const {
        // With ends of 100 and 200, level 0.5 gives 150 and an overshooting 1.1 gives 210.
        const float value = GetValueAtLevel(level);
        // One setter is called, so the other three sizes are not written here.
        switch (property) {
        case LayoutProperty::MinWidth:
            return element.SetMinWidth(value);
        case LayoutProperty::MinHeight:
            return element.SetMinHeight(value);
        case LayoutProperty::PreferredWidth:
            return element.SetPreferredWidth(value);
        case LayoutProperty::PreferredHeight:
            return element.SetPreferredHeight(value);
        }
    }

private:
    AUTHORED(LayoutProperty, property);
};

} // namespace Vexlin
