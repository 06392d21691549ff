/*
 * Extends a button's state transition to a list of graphics in the button's own colours and to
 * blocks of graphics with colours of their own.
 */
#include "ui/widgets/buttons/ExtendedButton.h"

#include "ui/utility/GraphicLists.h"

namespace Vexlin {

ColorBlock ExtendedButton::GetTargetColors(int index) const {
    const Ref<TargetGraphicsBlock> target = targetGraphics[index];
    return target ? target->colors : ColorBlock();
}

// Starts no fade itself: the next state transition reads the new colours.
void ExtendedButton::SetTargetColors(int index, const ColorBlock& block) {
    if (const Ref<TargetGraphicsBlock> target = targetGraphics[index]) {
        target->colors = block;
    }
}

void ExtendedButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // The base transition has run by now; only the extra tinting depends on the mode, unless the
    // flag asks for it in any mode.
    if (!IsActiveInTree() || (!colorTintWithAnyTransition && TransitionMode() != Transition::ColorTint)) {
        return;
    }
    // A selected button is tinted like a normal one.
    const SelectionState shown = state == SelectionState::Selected ? SelectionState::Normal : state;
    const float seconds = instant ? 0 : Colors().fadeDuration;
    // The target graphic may also be in the list, and is then left to the fade below so that it
    // isn't started twice here.
    if (!colorTintGraphicTargets.Items().contains(TargetGraphic())) {
        CrossFadeAll({TargetGraphic()}, Colors().TintFor(shown), seconds);
    }
    CrossFadeAll(colorTintGraphicTargets, Colors().TintFor(shown), seconds);
    for (const Ref<TargetGraphicsBlock>& block : targetGraphics) {
        if (block) {
            CrossFadeAll(block->targetGraphics, block->colors.TintFor(shown), seconds);
        }
    }
}

} // namespace Vexlin
