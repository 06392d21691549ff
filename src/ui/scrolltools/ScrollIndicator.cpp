/*
 * Compares a scroll rect's content with its viewport and switches the objects of each side on or
 * off. The comparison runs on waking, again at the end of that frame, as sizes may have changed by
 * then, and after that on each scroll change. An axis the scroll rect does not scroll is skipped,
 * so its objects stay as they are.
 */
#include "ui/scrolltools/ScrollIndicator.h"

#include "engine/controls/ScrollRect.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {

void ScrollIndicator::Awake() {
    if (!scrollView) {
        return;
    }
    viewport = viewportOverride ? viewportOverride.GetRef() : scrollView->Viewport();
    scrollView->ValueChanged.Add(this, &ScrollIndicator::Evaluate);
    Evaluate();
    EvaluateAtEndOfFrame();
}

Routine ScrollIndicator::EvaluateAtEndOfFrame() {
    co_await EndOfFrame();
    Evaluate();
}

void ScrollIndicator::Evaluate() {
    if (!scrollView || !viewport || !scrollView->Content()) {
        return;
    }
    const Ref<RectTransform> content = scrollView->Content();
    const Vector2 place = viewport->ScreenToLocal(content->Position());
    const Vector2 contentSize = content->Size();
    const Vector2 contentPivot = content->Pivot();
    const Vector2 viewSize = viewport->Size();
    const Vector2 viewPivot = viewport->Pivot();
    if (scrollView->Horizontal()) {
        // The place at which the left edges meet. Content 1000 wide with pivot 0 in a view 400
        // wide with pivot 0.5 gives -200: left shows below -202, right above -798.
        const float start = contentSize.x * contentPivot.x - viewSize.x * viewPivot.x;
        Show(left, place.x < start - Padding);
        Show(right, place.x > viewSize.x - contentSize.x + start + Padding);
    }
    if (scrollView->Vertical()) {
        const float start = contentSize.y * contentPivot.y - viewSize.y * viewPivot.y;
        Show(up, place.y > viewSize.y - contentSize.y + start + Padding);
        Show(down, place.y < start - Padding);
    }
}

void ScrollIndicator::Show(const QList<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) {
        if (object && object->IsActive() != shown) {
            object->SetActive(shown);
        }
    }
}

} // namespace Vexlin
