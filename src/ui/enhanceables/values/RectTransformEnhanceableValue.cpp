/*
 * Adds measurements of other rectangles to both base ends, so that an end follows those rectangles
 * as they change.
 */
#include "ui/enhanceables/values/RectTransformEnhanceableValue.h"

#include "ui/enhanceables/values/RectTransformEnhanceableValueData.h"

namespace Vexlin {

float RectTransformEnhanceableValue::Min() const {
    // A base of 10 with measurements of 30 and -5 gives 35.
    return EnhanceableValue::Min() + GetDataValue(minData);
}

float RectTransformEnhanceableValue::Max() const {
    return EnhanceableValue::Max() + GetDataValue(maxData);
}

void RectTransformEnhanceableValue::SetMinData(const EnhanceableReferences& references) {
    minData = references;
}

void RectTransformEnhanceableValue::SetMaxData(const EnhanceableReferences& references) {
    maxData = references;
}

float RectTransformEnhanceableValue::GetDataValue(const EnhanceableReferences& references) {
    float sum = 0;
    for (const auto& reference : references) {
        // An empty entry counts as 0; an empty list leaves the base end as it is.
        sum += reference ? reference->CalculateValue() : 0;
    }
    return sum;
}

} // namespace Vexlin
