#pragma once

#include "ui/enhanceables/Enhanceable.h"
#include "ui/enhanceables/values/LayoutGroupEnhanceableData.h"

namespace Vexlin {

/// Shows the level as the padding or the spacing of a layout group.
class LayoutGroupEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "inputs")

protected:
    void RefreshLevel() override {
        for (const auto& input : inputs) {
            input->ApplyValue(Level(), *layoutElement);
        }
    }

private:
    AUTHORED_REF(LayoutGroup, layoutElement);
    AUTHORED_LIST(LayoutGroupEnhanceableData, inputs);
};

} // namespace Vexlin
