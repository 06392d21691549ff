#pragma once

#include "ui/enhanceables/Enhanceable.h"
#include "ui/enhanceables/values/GridLayoutEnhanceableData.h"

namespace Vexlin {

/// Shows the level as the size of a grid's cells.
class GridLayoutEnhanceable : public Enhanceable {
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
    AUTHORED_REF(GridLayoutGroup, layoutElement);
    AUTHORED_LIST(GridLayoutEnhanceableData, inputs);
};

} // namespace Vexlin
