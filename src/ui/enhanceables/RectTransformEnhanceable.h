/*
 * Applies each input in list order to a single rectangle; code may supply the rectangle and add
 * inputs later.
 */
#pragma once

#include "ui/enhanceables/RectTransformBaseEnhanceable.h"
#include "ui/enhanceables/values/RectTransformEnhanceableData.h"

namespace Vexlin {

/// Shows the level as the size, position, scale or rotation of a rectangle.
class RectTransformEnhanceable : public RectTransformBaseEnhanceable {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetRectTransform(const Ref<RectTransform>& rect) {
        if (rect) {
            rectTransform = rect;
        }
    }

    void AddInput(const Ref<RectTransformEnhanceableData>& input) {
        if (input) {
            inputs.Items().append(input);
        }
    }

protected:
    void RefreshLevel() override {
        // A level that comes before the rectangle is still stored, and a later Sync shows it.
        if (!rectTransform) {
            return;
        }
        for (const auto& input : inputs) {
            // The inherited list has a wider element type, so each input declared in it must be of
            // this kind.
            input.As<RectTransformEnhanceableData>()->ApplyValue(Level(), *rectTransform);
        }
    }

private:
    AUTHORED_REF(RectTransform, rectTransform);
};

} // namespace Vexlin
