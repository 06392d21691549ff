#include "ui/scrolltools/ScrollRectOffSet.h"

#include "engine/controls/ScrollRect.h"

namespace Vexlin {

void ScrollRectOffSet::Awake() {
    myScrollRect = GetComponentInParent<ScrollRect>();
    myRectTransform = RectTransform::Of(this);
    myRectTransform->Resized.Add(this, &ScrollRectOffSet::OnDimensionsChange);
}

void ScrollRectOffSet::OnDimensionsChange() {
    if (!myScrollRect || !myRectTransform) {
        return;
    }
    const float excess = myRectTransform->SizeDelta().y - myScrollRect->Viewport()->SizeDelta().y;
    if (excess <= 0) {
        return;
    }
    // Measured from where the rectangle stood before the last shift, so that shifts do not pile up.
    const Vector2 place = myRectTransform->AnchoredPosition();
    offSetVector = {place.x, place.y - shift + excess};
    shift = excess;
    myRectTransform->SetAnchoredPosition(offSetVector);
}

} // namespace Vexlin
