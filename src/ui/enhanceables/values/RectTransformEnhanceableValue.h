#pragma once

#include "ui/enhanceables/values/EnhanceableValue.h"

namespace Vexlin {

class RectTransformEnhanceableValueData;
using EnhanceableReferences = QList<Ref<RectTransformEnhanceableValueData>>;

/// A value whose ends also add what they measure on other rectangles, anew at every reading.
class RectTransformEnhanceableValue : public EnhanceableValue {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Property { Width, Height, AnchoredPosX, AnchoredPosY, ScaleX, ScaleY, Rotation };
    Q_ENUM(Property)

    using EnhanceableValue::EnhanceableValue;

    float Min() const override;
    float Max() const override;
    void SetMinData(const EnhanceableReferences& references);
    void SetMaxData(const EnhanceableReferences& references);

private:
    static float GetDataValue(const EnhanceableReferences& references);

    AUTHORED_LIST(RectTransformEnhanceableValueData, minData);
    AUTHORED_LIST(RectTransformEnhanceableValueData, maxData);
};

} // namespace Vexlin
