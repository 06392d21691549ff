/*
 * Writes the interpolated value to one padding of a layout group, or to the spacing of a linear
 * one.
 */
#include "ui/enhanceables/values/LayoutGroupEnhanceableData.h"

#include "core/logging/VELog.h"
#include "engine/geometry/LinearLayoutGroup.h"

namespace Vexlin {

void LayoutGroupEnhanceableData::ApplyValue(float level, LayoutGroup& group) const {
    // Cuts towards zero: 7.9 becomes 7 and -7.9 becomes -7.
    const float value = std::trunc(GetValueAtLevel(level));
    switch (property) {
    case LayoutProperty::PaddingLeft:
        return group.SetLeftPadding(value);
    case LayoutProperty::PaddingRight:
        return group.SetRightPadding(value);
    case LayoutProperty::PaddingTop:
        return group.SetTopPadding(value);
    case LayoutProperty::PaddingBottom:
        return group.SetBottomPadding(value);
    case LayoutProperty::Spacing:
        // Another kind of group fails the cast, keeps its layout and logs a warning at each call.
        if (auto* line = qobject_cast<LinearLayoutGroup*>(&group)) {
            return line->SetSpacing(value);
        }
        VELog::LogWarning("Only a HorizontalLayoutGroup or a VerticalLayoutGroup has a spacing to enhance!");
    }
}

} // namespace Vexlin
