/*
 * Hands the same end value to every input, however much their ends differed before. Without
 * references each input keeps its own, and a caller who wants the change shown at once must follow
 * with Sync.
 */
#include "ui/enhanceables/RectTransformBaseEnhanceable.h"

namespace Vexlin {

void RectTransformBaseEnhanceable::SetMinValues(float value,
                                                const std::optional<EnhanceableReferences>& refValues) {
    for (const auto& input : inputs) {
        input->SetBaseMin(value);
        if (refValues) {
            input->SetMinData(*refValues);
        }
    }
}

void RectTransformBaseEnhanceable::SetMaxValues(float value,
                                                const std::optional<EnhanceableReferences>& refValues) {
    for (const auto& input : inputs) {
        input->SetBaseMax(value);
        if (refValues) {
            input->SetMaxData(*refValues);
        }
    }
}

} // namespace Vexlin
