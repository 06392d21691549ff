#pragma once

#include "engine/controls/Graphic.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/enhanceables/values/EnhanceableValue.h"

namespace Vexlin {

/// Shows the level as an opacity.
class AlphaEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "inputs")

protected:
    void RefreshLevel() override;

private:
    /// Any item; it fades with all that is inside.
    AUTHORED_REF(SceneObject, canvasGroup);
    AUTHORED_REF(Graphic, textField);
    AUTHORED_REF(Graphic, maskableGraphic);
    AUTHORED_LIST(EnhanceableValue, inputs);
};

} // namespace Vexlin
