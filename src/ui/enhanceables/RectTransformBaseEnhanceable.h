#pragma once

#include "ui/enhanceables/Enhanceable.h"
#include "ui/enhanceables/values/RectTransformEnhanceableValue.h"

#include <optional>

namespace Vexlin {

/// The base of the kinds that size something and whose ends code can move. The inputs are declared inside.
class RectTransformBaseEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ANONYMOUS
    Q_CLASSINFO("DefaultProperty", "inputs")

public:
    /// Moves one end of every input; given references replace the old ones. It shows at the next level.
    void SetMinValues(float value, const std::optional<EnhanceableReferences>& refValues = {});
    void SetMaxValues(float value, const std::optional<EnhanceableReferences>& refValues = {});

protected:
    AUTHORED_LIST(RectTransformEnhanceableValue, inputs);
};

} // namespace Vexlin
