/*
 * Picks the tint for a control's state.
 */
#include "engine/controls/ColorBlock.h"

namespace Vexlin {

Color ColorBlock::TintFor(SelectionState state) const {
    // The state's value is the index, so this order must match `SelectionState`.
    const std::array byState{normalColor, highlightedColor, pressedColor, selectedColor, disabledColor};
    return Color(byState.at(static_cast<std::size_t>(state))) * colorMultiplier;
}

} // namespace Vexlin
