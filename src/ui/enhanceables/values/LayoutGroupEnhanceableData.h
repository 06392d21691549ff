#pragma once

#include "engine/geometry/LayoutGroup.h"
#include "ui/enhanceables/values/RectTransformEnhanceableValue.h"

namespace Vexlin {

/// A value, in whole units, for a padding or the spacing of a layout group.
class LayoutGroupEnhanceableData : public RectTransformEnhanceableValue {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class LayoutProperty { PaddingLeft, PaddingRight, PaddingTop, PaddingBottom, Spacing };
    Q_ENUM(LayoutProperty)

    void ApplyValue(float level, LayoutGroup& group) const;

private:
    AUTHORED(LayoutProperty, property);
};

} // namespace Vexlin
