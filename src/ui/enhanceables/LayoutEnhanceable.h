#pragma once

#include "ui/enhanceables/RectTransformBaseEnhanceable.h"
#include "ui/enhanceables/values/LayoutEnhanceableData.h"

namespace Vexlin {

/// Shows the level as the minimum or preferred size of a layout element.
class LayoutEnhanceable : public RectTransformBaseEnhanceable {
    Q_OBJECT
    QML_ELEMENT

protected:
    void RefreshLevel() override {
        for (const auto& input : inputs) {
            input.As<LayoutEnhanceableData>()->ApplyValue(Level(), *layoutElement);
        }
    }

private:
    AUTHORED_REF(LayoutElement, layoutElement);
};

} // namespace Vexlin
