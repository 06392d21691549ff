/*
 * Moves a scroll rect's content so that a target comes into view, in one step or eased over
 * frames. Both ways first measure the target into fields, then ask IsWorthMoving, which reads
 * those fields, and only then touch the content. The vertical and the horizontal pair are handled
 * in turn, and a pair lacking its scroll rect, target or content is passed over.
 */
#include "ui/scrolltools/ScrollRectExtension.h"

#include "engine/controls/ScrollRect.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

namespace Vexlin {

void ScrollRectExtension::Initialize(const Ref<ScrollRect>& sr, const Ref<ScrollRect>& hsr,
                                     const Ref<RectTransform>& target, float time) {
    scrollRect = sr;
    HorizScrollRect = hsr;
    targetElement = target;
    transitionTime = time;
}

void ScrollRectExtension::MeasureTarget(const Ref<ScrollRect>& sr, const Ref<RectTransform>& target) {
    const Ref<RectTransform> frame = sr->GetRectTransform();
    const Ref<RectTransform> content = sr->Content();
    const Vector2 margin = bufferElement ? bufferElement->Size() : Vector2();
    targetPosition = target->Position();
    targetOffset = target->Size() / 2 + margin;
    contentPanelPosition = content->Position();
    windowSize = sr->Viewport()->GetRect();
    // The offset is half the target plus the whole margin. With the content at y 300, the target
    // at -500, a target 100 high and a margin of 20, this is 300 + 500 - 70 = 730.
    destinationPosition =
        frame->ScreenToLocal(contentPanelPosition) - frame->ScreenToLocal(targetPosition) - targetOffset;

    const Vector2 contentSize = content->Size();
    maximumPos = 0;
    if (sr->Vertical()) {
        // The limit for an eased scroll. For content 1000 high in a window of 400, a destination
        // of 730 would run past the end, so the limit is 600; at 2000 high it is 730.
        maximumPos = contentSize.y < std::abs(destinationPosition.y) + windowSize.height
                         ? contentSize.y - windowSize.height
                         : destinationPosition.y;
    } else if (sr->Horizontal()) {
        maximumPos = contentSize.x < std::abs(destinationPosition.x) + windowSize.width
                         ? contentSize.x - windowSize.width
                         : destinationPosition.x;
    }
}

// Needs the fields MeasureTarget has just set for the same scroll rect. Content already past its
// end is not sent further, and a distance of 10 or less, such as 725 to 730, is not worth a move.
bool ScrollRectExtension::IsWorthMoving(const Ref<ScrollRect>& sr) const {
    const Ref<RectTransform> content = sr->Content();
    const Vector2 place = content->AnchoredPosition();
    const Vector2 size = content->Size();
    if (sr->Vertical()) {
        const bool atEnd = size.y < windowSize.height + std::abs(place.y);
        if (atEnd && std::abs(destinationPosition.y) > std::abs(place.y)) {
            return false;
        }
        return std::abs(place.y - destinationPosition.y) > scrollMinimumDistance;
    }
    if (sr->Horizontal()) {
        const bool atEnd = size.x < windowSize.width + std::abs(place.x);
        if (atEnd && std::abs(destinationPosition.x) > std::abs(place.x)) {
            return false;
        }
        return std::abs(place.x - destinationPosition.x) > scrollMinimumDistance;
    }
    return false;
}

// A target inside a list that its template cannot name scrolls the nearest list around it.
void ScrollRectExtension::FindScrollRect() {
    if (!scrollRect) {
        scrollRect = GetComponentInParent<ScrollRect>();
    }
}

void ScrollRectExtension::JumpToPosition() {
    FindScrollRect();
    if (scrollRect && targetElement && scrollRect->Content()) {
        Jump(scrollRect);
    }
    if (HorizScrollRect && horizontalTargetElement && HorizScrollRect->Content()) {
        Jump(HorizScrollRect);
    }
}

void ScrollRectExtension::Jump(const Ref<ScrollRect>& sr) {
    const bool vertical = sr->Vertical();
    // The target follows from the scroll rect's direction, not from the field it came from, so one
    // that scrolls vertically takes targetElement.
    const Ref<RectTransform> target = vertical ? targetElement.GetRef() : horizontalTargetElement.GetRef();
    MeasureTarget(sr, target);
    if (!IsWorthMoving(sr)) {
        return;
    }
    const Ref<RectTransform> frame = sr->GetRectTransform();
    const Vector2 content = frame->ScreenToLocal(contentPanelPosition);
    const Vector2 aim = frame->ScreenToLocal(targetPosition);
    sr->StopMovement();
    if (vertical) {
        sr->Content()->SetAnchoredPosition({0, content.y - aim.y - targetOffset.y});
    } else {
        sr->Content()->SetAnchoredPosition({content.x - aim.x + target->Width() / 2, 0});
    }
}

void ScrollRectExtension::ScrollToPosition(float targetLevel) {
    FindScrollRect();
    if (scrollRect && targetElement && scrollRect->Content()) {
        MeasureTarget(scrollRect, targetElement);
        if (IsWorthMoving(scrollRect)) {
            // Two runs would otherwise move the same content in turn.
            ScrollCoroutine.Stop();
            ScrollCoroutine = Scroll(scrollRect, targetLevel);
        }
    }
    if (HorizScrollRect && horizontalTargetElement && HorizScrollRect->Content()) {
        // Nothing changes the level, so the horizontal list goes to the same one as the vertical.
        MeasureTarget(HorizScrollRect, horizontalTargetElement);
        if (IsWorthMoving(HorizScrollRect)) {
            Scroll(HorizScrollRect, targetLevel);
        }
    }
}

// Takes its own Ref, since a reference could dangle once the routine is suspended. A change of 1
// lasts transitionTime seconds; no change, or a time of 0, skips the loop and places the content
// at once.
Routine ScrollRectExtension::Scroll(Ref<ScrollRect> sr, float targetLevel) {
    const float start = level;
    const float change = targetLevel - level;
    const float duration = std::abs(change) * transitionTime;
    sr->StopMovement();
    float elapsed = 0;
    while (elapsed < duration) {
        co_await EndOfFrame();
        MoveContent(sr, start + change * Ease::Get(elapsed / duration, ease));
        elapsed += Clock::DeltaTime();
    }
    // The loop ends without applying the full share, so this step lands on the exact level.
    MoveContent(sr, targetLevel);
}

void ScrollRectExtension::MoveContent(const Ref<ScrollRect>& sr, float atLevel) const {
    if (!sr || !sr->Content()) {
        return;
    }
    const Ref<RectTransform> content = sr->Content();
    if (sr->Vertical()) {
        // Compares the limit with where the content stands, not where it is going: with a limit of
        // 600, content at 584 still moves, and once at 600 or beyond it stays.
        if (std::abs(content->AnchoredPosition().y) < maximumPos) {
            content->SetAnchoredPosition({0, atLevel * destinationPosition.y});
        }
    } else if (sr->Horizontal()) {
        if (std::abs(content->AnchoredPosition().x) < std::abs(maximumPos)) {
            content->SetAnchoredPosition({atLevel * destinationPosition.x, 0});
        }
    }
}

} // namespace Vexlin
