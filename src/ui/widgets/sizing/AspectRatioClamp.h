#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Stretches a child over its object, as far as a least or a greatest ratio of width to height allows.
class AspectRatioClamp : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ClampType { Min, Max };
    Q_ENUM(ClampType)

protected:
    void Start() override;

private:
    void Refresh();

    AUTHORED_REF(RectTransform, targetTransform);
    AUTHORED(float, ratio, 1);
    AUTHORED(ClampType, clamp, ClampType::Min);
};

} // namespace Vexlin
