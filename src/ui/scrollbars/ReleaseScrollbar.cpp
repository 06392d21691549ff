/*
 * Converts between a 0 to 1 position and the handle's place along one axis. Pointer events pass
 * through HandlePointer, which marks the handle as held and moves it; until it is let go,
 * SetNormalizedPosition is ignored, so a scrolling list cannot pull it from the finger. Size
 * changes go through SizeHandle, which places the handle again because its travel has changed.
 */
#include "ui/scrollbars/ReleaseScrollbar.h"

#include "engine/geometry/Maths.h"

#include <utility>

namespace Vexlin {

void ReleaseScrollbar::Awake() {
    if (dragMarker) {
        dragMarker->Object()->SetActive(false);
    }
    // PlaceHandle relies on these middle anchors: position 0.5 becomes offset 0.
    dragHandle->SetAnchors(BarAxis(), 0.5F, 0.5F);
    SizeHandle();
}

float ReleaseScrollbar::TrackLength() const {
    const Ref<RectTransform> track = dragWindow ? dragWindow.GetRef() : GetRectTransform();
    return track->Size()[BarAxis()];
}

float ReleaseScrollbar::HandleLength() const {
    return dragHandle->Size()[BarAxis()];
}

void ReleaseScrollbar::SetDragHandleSize(float share) {
    dragIndicatorScale = Maths::Clamp01(share);
    SizeHandle();
}

void ReleaseScrollbar::SizeHandle() {
    dragHandle->SetSize(BarAxis(), std::max(minDragIndicatorSize, TrackLength() * dragIndicatorScale));
    PlaceHandle(normalizedPosition);
}

void ReleaseScrollbar::SetNormalizedPosition(float position) {
    if (!dragging) {
        PlaceHandle(position);
    }
}

void ReleaseScrollbar::PlaceHandle(float position) {
    // An infinite or NaN position keeps the current one, as clamping would not remove a NaN.
    const float placed = std::exchange(
        normalizedPosition, Maths::Clamp01(std::isfinite(position) ? position : normalizedPosition));
    // The handle travels the track's length less its own. A track of 200 and a handle of 40 leave
    // 160, so position 0.75 puts it at +40.
    dragHandle->SetAnchoredPosition(BarAxis(),
                                    (TrackLength() - HandleLength()) * (normalizedPosition - 0.5F));
    // A list that coasts places the handle every frame: what reads the position hears only of a change.
    if (placed != normalizedPosition) {
        Q_EMIT positionChanged();
    }
}

void ReleaseScrollbar::SetDragging(bool held) {
    if (std::exchange(dragging, held) != held) {
        Q_EMIT heldChanged();
    }
}

float ReleaseScrollbar::PositionAt(Vector2 screenPoint) const {
    const Ref<RectTransform> track = dragWindow ? dragWindow.GetRef() : GetRectTransform();
    const Axis axis = BarAxis();
    const float length = TrackLength();
    const float travel = length - HandleLength();
    if (travel <= 0) {
        // A handle as long as the track has nowhere to go.
        return normalizedPosition;
    }
    // Takes the pivot out of the local coordinate, leaving the distance from the track's centre.
    // This undoes PlaceHandle: with a travel of 160, a point at +40 gives (40 + 80) / 160 = 0.75.
    const float fromCentre =
        track->ScreenToLocal(screenPoint)[axis] + track->Pivot()[axis] * length - length / 2;
    return Maths::Clamp01((fromCentre + travel / 2) / travel);
}

void ReleaseScrollbar::HandlePointer(const PointerEventData& event) {
    SetDragging(true);
    PlaceHandle(PositionAt(event.position));
}

void ReleaseScrollbar::OnPointerDown(PointerEventData& event) {
    // The marker copies the handle before HandlePointer moves it to the finger; afterwards the
    // starting place would be lost.
    if (dragMarker) {
        dragMarker->Object()->SetActive(true);
        dragMarker->SetSize(dragHandle->Size());
        dragMarker->SetAnchors(dragHandle->AnchorMin(), dragHandle->AnchorMax());
        dragMarker->SetAnchoredPosition(dragHandle->AnchoredPosition());
    }
    HandlePointer(event);
}

void ReleaseScrollbar::OnPointerUp(PointerEventData& event) {
    if (dragMarker) {
        dragMarker->Object()->SetActive(false);
    }
    HandlePointer(event);
    // The hold ends before the event is raised, so a listener may correct the position through
    // SetNormalizedPosition without being ignored.
    SetDragging(false);
    OnValueChanged.Raise(normalizedPosition);
}

} // namespace Vexlin
