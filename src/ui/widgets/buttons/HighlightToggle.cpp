/*
 * Switches a set of graphics by colour or by alpha, and swaps two sets of objects so that one is
 * active while the other is not.
 */
#include "ui/widgets/buttons/HighlightToggle.h"

#include "ui/utility/GraphicLists.h"

namespace Vexlin {

void HighlightToggle::SetHighlightState(bool highlight) {
    // The graphics change in one way only: in colour mode their alpha isn't set separately, and in
    // alpha mode their colour is left alone.
    SetHighlightState(highlight, controlHighlightColors ? HighlightField::Color : HighlightField::Alpha);
    SetHighlightState(highlight, HighlightField::Layers);
}

void HighlightToggle::SetHighlightState(bool highlight, HighlightField highlightField) {
    // Objects are switched as a whole, so this case never touches the graphics.
    if (highlightField == HighlightField::Layers) {
        highlightObjectsOn.SetActive(highlight);
        highlightObjectsOff.SetActive(!highlight);
        return;
    }
    for (const Ref<Graphic>& graphic : highlightGraphics) {
        if (highlightField == HighlightField::Color) {
            graphic->SetColor(highlight ? onColor : offColor);
        } else {
            graphic->SetAlpha(highlight ? 1 : 0);
        }
    }
}

} // namespace Vexlin
