/*
 * Puts a chosen point of an item on a chosen point of a rectangle, then optionally copies the
 * rectangle's width or height.
 */
#include "ui/widgets/attach/RectTransformAttach.h"

#include "ui/utility/RectTransformExtensions.h"

namespace Vexlin {

void RectTransformAttach::Attach(const Rect& attachTo) const {
    if (!rectTransform) {
        return;
    }
    RectTransformExtensions::SetPivotLocation(rectTransform, offsetLocation);
    RectTransformExtensions::SnapToLocalRect(rectTransform, attachTo, attachLocation, offset);
    if (matchWidth) {
        rectTransform->SetSize(Axis::Horizontal, attachTo.width);
    }
    if (matchHeight) {
        rectTransform->SetSize(Axis::Vertical, attachTo.height);
    }
}

void RectTransformAttach::Attach(const Rect& attachTo, const Rect& bounds) const {
    if (rectTransform) {
        Attach(attachTo);
        // Fitting comes last, when place and size are set, so it may move the item off its attach
        // point.
        RectTransformExtensions::FitInsideLocalRect(rectTransform, bounds);
    }
}

} // namespace Vexlin
