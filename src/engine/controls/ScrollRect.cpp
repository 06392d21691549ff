/*
 * Moves a content rectangle behind a view in response to drags, the wheel, scrollbars and its own
 * leftover speed. Pointer handlers shift the content at once, and drags also add their steps to
 * `dragged`. `LateUpdate` then turns those steps into `velocity`, lets the content coast or spring
 * back, and announces the result to the scrollbars and listeners. Positions and limits come from
 * `Measure`, whose frame is kept during `LateUpdate` until `MoveContent` shifts the content, so a
 * shift made there by another route would leave later steps with an old frame.
 */
#include "engine/controls/ScrollRect.h"

#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/QtAnchors.h"
#include "engine/time/Clock.h"

#include <QScopeGuard>
#include <QTransform>
#include <QtQuick/private/qquickitem_p.h>

#include <optional>

namespace Vexlin {
namespace {

/// Differences below this many units are rounding.
constexpr float Negligible = 0.01F;
/// Content that springs back is put in place from this near.
constexpr float SettleDistance = 0.5F;
/// In units a second: slower content has stopped, and a tap on faster content only catches it.
constexpr float RestSpeed = 10;
constexpr float CatchSpeed = 400;
/// How quickly the remembered speed follows that of the finger, per second.
constexpr float SpeedResponse = 25;
/// How far content past its end follows the finger at first. It follows less and less from there.
constexpr float Give = 0.5F;
constexpr float UnitsPerWheelNotch = 220;

/// How far a pull moves content past its end: never as far as the length of the view.
float Stretch(float pull, float viewLength) {
    // For a view of 400 and a pull of 200 this gives 400 * 0.5 * 200 / (400 + 100) = 80. The sign
    // of the pull is kept, and a view without length gives 0 instead of dividing by zero.
    return viewLength > 0 ? viewLength * Give * pull / (viewLength + Give * std::abs(pull)) : 0;
}

float PullBehind(float stretch, float viewLength) {
    return viewLength * stretch / (Give * std::max(viewLength - std::abs(stretch), 1.0F));
}

} // namespace

// Signed distance by which the content has left an end open; moving the content by its negative
// closes the gap. With a view from 0 to 400, content from 30 to 1030 gives 30, and content from
// -630 to 370 gives -30. `Measure` makes the content at least as large as the view, so the two
// terms do not cancel each other out.
float ScrollRect::Frame::Overshoot(Axis axis) const {
    const float overshoot = std::max(content.Min()[axis] - view.Min()[axis], 0.0F) +
                            std::min(content.Max()[axis] - view.Max()[axis], 0.0F);
    return std::abs(overshoot) < Negligible ? 0 : overshoot;
}

ScrollRect::ScrollRect(QQuickItem* parent) : UiElement(parent) {
    setClip(true);
}

void ScrollRect::SetContent(const Ref<QObject>& object) {
    content = RectTransform::Of(object);
    AnchorContent();
}

Ref<RectTransform> ScrollRect::Viewport() const {
    if (viewport) {
        return viewport.GetRef();
    }
    // Looked up at the first call without a set viewport, then kept.
    if (!ownTransform) {
        ownTransform = RectTransform::Of(Item());
    }
    return ownTransform;
}

void ScrollRect::DrawOnlyInView(QQuickItem* item) const {
    DrawOnlyInView(QList{QPointer(item)});
}

void ScrollRect::DrawOnlyInView(const QList<QPointer<QQuickItem>>& items) const {
    const Ref<RectTransform> view = Viewport();
    if (!view) {
        return;
    }
    const QQuickItem* shown = view->Item();
    const QRectF inView = shown->boundingRect();
    const QTransform windowToView = QQuickItemPrivate::get(shown)->windowToItemTransform();
    // Empty until the first item, which tells "nothing worked out yet" apart from an item whose
    // parent is null. Only the last parent is remembered, so items listed next to their siblings
    // save the most work.
    std::optional<const QQuickItem*> parent;
    QTransform parentToWindow;
    for (QQuickItem* item : items) {
        if (!item) {
            continue;
        }
        // The same product as mapRectToItem's, in the same order, with the parent's part kept for its
        // siblings.
        if (!parent || *parent != item->parentItem()) {
            parent = item->parentItem();
            parentToWindow =
                *parent ? QQuickItemPrivate::get(*parent)->itemToWindowTransform() : QTransform();
        }
        QTransform toView = parentToWindow;
        QQuickItemPrivate* const state = QQuickItemPrivate::get(item);
        state->itemToParentTransform(toView);
        // Culling reflects the places at the moment of the call, so it has to be worked out again
        // once the items or the view move. An item with an empty bounding rectangle intersects
        // nothing and is culled too.
        toView *= windowToView;
        // Qt Quick's own views leave their cached delegates out of the frame the same way.
        state->setCulled(!toView.mapRect(item->boundingRect()).intersects(inView));
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Frame frame = Measure();
    // An axis without room to scroll reports its start: 0 at the left, 1 at the top.
    Vector2 position(0, 1);
    for (const Axis axis : BothAxes) {
        if (frame.Range(axis) > Negligible) {
            position[axis] = (frame.view.Min() - frame.content.Min())[axis] / frame.Range(axis);
        }
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const Axis axis : BothAxes) {
        SetNormalizedPosition(axis, position[axis]);
    }
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    if (!content || !std::isfinite(position)) {
        return;
    }
    // Pending layout could still change the content's size, and with it the range that `position`
    // is a share of.
    LayoutRebuilder::ForceRebuild(content);
    const Frame frame = Measure();
    // With the content's lower edge 300 below the view's and a range of 600, the position is 0.5;
    // asking for 0.25 gives 300 - 150 = 150, which moves the content up to leave 150 below.
    // Positions outside 0 to 1 are not limited here.
    const float distance = (frame.view.Min() - frame.content.Min())[axis] - position * frame.Range(axis);
    if (std::abs(distance) > Negligible && ScrollsAlong(axis)) {
        MoveContent(axis, distance);
        velocity[axis] = 0;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    if (!event.IsPrimary()) {
        return;
    }
    // The speed has to be read before `StopMovement` ends the motion that it measures.
    if (velocity.Magnitude() > CatchSpeed) {
        event.eligibleForClick = false;
    }
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (event.IsPrimary() && IsActiveAndEnabled() && content) {
        drag = Drag{event.pointerId, Viewport()->ScreenToLocal(event.position)};
    }
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!drag || drag->pointerId != event.pointerId || !content) {
        return;
    }
    // Only the step counts, so a list that shifts its content in the middle of a drag does not jump back.
    const Vector2 pointer = Viewport()->ScreenToLocal(event.position);
    const Vector2 pull = pointer - std::exchange(drag->pointer, pointer);
    for (const Axis axis : BothAxes) {
        if (ScrollsAlong(axis)) {
            const float distance = DraggedDistance(axis, pull[axis]);
            MoveContent(axis, distance);
            // Collects the distance really moved, after the ends held it back, for `TrackSpeed` to
            // turn into a speed.
            dragged[axis] += distance;
        }
    }
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (drag && drag->pointerId == event.pointerId) {
        drag.reset();
    }
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content || drag) {
        return;
    }
    const Vector2 notches = event.scrollDelta;
    // Without vertical scrolling, the vertical wheel moves the content sideways. The signs differ
    // because the start is at 0 horizontally but at 1 vertically: one positive notch moves content
    // by +220 along x or by -220 along y, towards the start either way.
    const Vector2 distance =
        Vector2(notches.x + (Vertical() ? 0 : notches.y), -notches.y) * UnitsPerWheelNotch;
    StopMovement();
    for (const Axis axis : BothAxes) {
        if (ScrollsAlong(axis)) {
            MoveContent(axis, distance[axis]);
            // Measured after the move, so that whatever went past the end is taken back at once,
            // for elastic content too: the wheel never stretches it.
            MoveContent(axis, MovementType() == Movement::Unrestricted ? 0 : -Measure().Overshoot(axis));
        }
    }
}

void ScrollRect::componentComplete() {
    UiElement::componentComplete();
    Guarded([this] {
        const QList<QQuickItem*> children = Viewport()->Item()->childItems();
        // Content that is already set goes through `SetContent` again, to be anchored now that the
        // component is complete. Otherwise the viewport's first child becomes the content.
        SetContent(content || children.isEmpty() ? Ref<QObject>(content) : children.first());
        for (const Axis axis : BothAxes) {
            if (const Ref<Scrollbar> bar = ScrollbarFor(axis)) {
                bar->SetOrientation(axis == Axis::Horizontal ? Qt::Horizontal : Qt::Vertical);
                bar->ValueChanged.Add(this,
                                      [this, axis](float value) { SetNormalizedPosition(axis, value); });
            }
        }
    });
}

void ScrollRect::LateUpdate() {
    if (!content) {
        return;
    }
    LayoutRebuilder::ForceRebuildAll();
    keepsLateFrame = true;
    const auto forget = qScopeGuard([this] {
        keepsLateFrame = false;
        lateFrame.reset();
    });
    if (const float seconds = Clock::UnscaledDeltaTime(); seconds > 0) {
        // Comes before coasting, so that a drag that ended since the last frame hands over its
        // speed first.
        TrackSpeed(seconds);
        for (const Axis axis : BothAxes) {
            Coast(axis, seconds);
        }
    }
    Announce();
}

void ScrollRect::OnDisable() {
    drag.reset();
    // Left in place, these steps would count as speed in the first `LateUpdate` after the item is
    // enabled again.
    dragged = {};
    StopMovement();
}

ScrollRect::Frame ScrollRect::Measure() const {
    if (keepsLateFrame && lateFrame) {
        return *lateFrame;
    }
    const Ref<RectTransform> view = Viewport();
    if (!content) {
        return {view->GetRect(), view->GetRect()};
    }
    const Rect area = content->RectIn(view);
    // Content smaller than the view is treated as if it filled it, growing around its pivot.
    // Content 300 high with its pivot at the top, in a view of 400, gains 100 below, so resting at
    // the top counts as no overshoot.
    const Vector2 missing = Vector2::Max(view->Size() - area.Size(), Vector2::Zero());
    const Frame frame{view->GetRect(), {area.Min() - missing * content->Pivot(), area.Size() + missing}};
    if (keepsLateFrame) {
        lateFrame = frame;
    }
    return frame;
}

void ScrollRect::AnchorContent() {
    if (!content) {
        return;
    }
    const Vector2 start(0, 1);
    // Read before the pivot and anchors change, and set again after them, so that anchoring keeps
    // the content's size along a scrolling axis. The anchored position of 0 puts the content back
    // at its start.
    const Vector2 size = content->Size();
    for (const Axis axis : BothAxes) {
        if (ScrollsAlong(axis)) {
            Vector2 pivot = content->Pivot();
            pivot[axis] = start[axis];
            content->SetPivot(pivot);
            content->SetAnchors(axis, start[axis], start[axis]);
            content->SetSize(axis, size[axis]);
            content->SetAnchoredPosition(axis, 0);
        } else if (!QtAnchors::Read(content->Item(), axis)) {
            content->SetAnchors(axis, 0, 1);
            content->SetSizeDelta(axis, 0);
            content->SetAnchoredPosition(axis, 0);
        }
    }
}

void ScrollRect::MoveContent(Axis axis, float distance) {
    if (distance != 0) {
        content->SetAnchoredPosition(axis, content->AnchoredPosition()[axis] + distance);
        lateFrame.reset();
    }
}

float ScrollRect::DraggedDistance(Axis axis, float pull) const {
    if (MovementType() == Movement::Unrestricted) {
        return pull;
    }
    // Work out where the content would be if it followed the finger freely, then let the ends hold it back.
    Frame frame = Measure();
    const float viewLength = frame.view.Size()[axis];
    const float stretch = frame.Overshoot(axis);
    Vector2 free;
    // Swaps the present stretch for the pull behind it, then adds the new one. In a view of 400,
    // content stretched by 80 and pulled 50 further gives 200 - 80 + 50 = 170, which would put it
    // 250 past its end.
    free[axis] = PullBehind(stretch, viewLength) - stretch + pull;
    frame.content = {frame.content.Min() + free, frame.content.Size()};

    const float beyond = frame.Overshoot(axis);
    // Continuing that example, elastic content gets 170 - 250 + 95.2 = 15.2, ending about 95.2
    // past its end. Other limited content stops exactly at the end.
    return free[axis] - beyond + (MovementType() == Movement::Elastic ? Stretch(beyond, viewLength) : 0);
}

void ScrollRect::Coast(Axis axis, float seconds) {
    float& speed = velocity[axis];
    if (!ScrollsAlong(axis)) {
        speed = 0;
    }
    if (drag || !ScrollsAlong(axis)) {
        return;
    }
    const float overshoot = Measure().Overshoot(axis);
    if (overshoot != 0 && MovementType() == Movement::Elastic) {
        float left = Maths::SmoothDamp(overshoot, 0, speed, Elasticity(), seconds);
        // Also settles when the spring has carried the content through its end, which shows as
        // `left` and `overshoot` having opposite signs.
        if (std::abs(left) < SettleDistance || left * overshoot < 0) {
            left = speed = 0;
        }
        MoveContent(axis, left - overshoot);
        return;
    }
    // The power makes the slowing depend on time, not on the number of frames: a rate of 0.25
    // halves the speed in half a second, however that is divided.
    speed *= Inertia() ? std::pow(DecelerationRate(), seconds) : 0;
    speed = std::abs(speed) < RestSpeed ? 0 : speed;
    MoveContent(axis, speed * seconds);

    if (MovementType() == Movement::Clamped && Measure().Overshoot(axis) != 0) {
        MoveContent(axis, -Measure().Overshoot(axis));
        speed = 0;
    }
}

void ScrollRect::TrackSpeed(float seconds) {
    const Vector2 distance = std::exchange(dragged, {});
    // A finger held still counts as a distance of zero, so the speed dies down and letting go
    // after a pause does not fling the content. Steps left from a drag that has just ended still
    // count.
    if (Inertia() && (drag || distance != Vector2())) {
        velocity = Vector2::Lerp(velocity, distance / seconds, seconds * SpeedResponse);
    }
}

void ScrollRect::Announce() {
    const Frame frame = Measure();
    if (std::exchange(announced, frame) == frame) {
        return;
    }
    // Worked out while the kept frame still stands, so that it matches `frame`.
    const Vector2 position = NormalizedPosition();
    // Whoever hears of the change may move or resize the content.
    keepsLateFrame = false;
    lateFrame.reset();
    for (const Axis axis : BothAxes) {
        if (const Ref<Scrollbar> bar = ScrollbarFor(axis)) {
            // Overshoot counts as extra length, so the handle shrinks while content is stretched:
            // a view of 400 over content of 1000 shows 0.4, but 100 past the end 400 / 1100, about
            // 0.36.
            const float length = frame.content.Size()[axis] + std::abs(frame.Overshoot(axis));
            bar->SetHandleShare(length > 0 ? frame.view.Size()[axis] / length : 1);
            // The bar's `ValueChanged` leads to `SetNormalizedPosition`, which would move the
            // content in answer to its own movement.
            bar->SetValueWithoutNotify(position[axis]);
        }
    }
    ValueChanged.Raise(position);
}

Ref<Scrollbar> ScrollRect::ScrollbarFor(Axis axis) const {
    return axis == Axis::Horizontal ? horizontalScrollbar : verticalScrollbar;
}

} // namespace Vexlin
