#pragma once

#include "engine/geometry/UiElement.h"
#include "engine/input/PointerHandlers.h"

namespace Vexlin {

/// A handle in a track that follows a list and can be dragged; it reports the position chosen only when the
/// finger is lifted. A marker shows where the handle was when the press began.
class ReleaseScrollbar : public UiElement,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float normalizedPosition READ NormalizedPosition NOTIFY positionChanged)
    Q_PROPERTY(bool held READ IsHeld NOTIFY heldChanged)

public:
    enum class Direction { Horizontal, Vertical };
    Q_ENUM(Direction)

    using UiElement::UiElement;

    /// The position chosen, from 0 to 1, when the finger is lifted.
    Event<float> OnValueChanged;

    /// The handle's length as a share of the track, 0 to 1.
    void SetDragHandleSize(float share);
    /// Ignored while the handle is held.
    void SetNormalizedPosition(float position);
    /// 1 is the top of a vertical bar and the right end of a horizontal one.
    float NormalizedPosition() const { return normalizedPosition; }
    bool IsHeld() const { return dragging; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { HandlePointer(event); }
    void OnBeginDrag(PointerEventData& event) override { HandlePointer(event); }
    void OnDrag(PointerEventData& event) override { HandlePointer(event); }
    bool WantsDragAlong(Axis axis) const override { return axis == BarAxis(); }

Q_SIGNALS:
    void positionChanged();
    void heldChanged();

protected:
    void Awake() override;
    void OnDimensionsChange() override { SizeHandle(); }

private:
    Axis BarAxis() const { return direction == Direction::Horizontal ? Axis::Horizontal : Axis::Vertical; }
    float TrackLength() const;
    float HandleLength() const;
    void SizeHandle();
    void PlaceHandle(float position);
    float PositionAt(Vector2 screenPoint) const;
    void HandlePointer(const PointerEventData& event);
    void SetDragging(bool held);

    AUTHORED(Vexlin::ReleaseScrollbar::Direction, direction, Direction::Vertical);
    /// The track; the bar itself unless set.
    AUTHORED_REF(RectTransform, dragWindow);
    AUTHORED_REQUIRED(RectTransform, dragHandle);
    AUTHORED_REF(RectTransform, dragMarker);
    AUTHORED(float, minDragIndicatorSize, 0);
    AUTHORED(float, dragIndicatorScale, 1);

    float normalizedPosition = 1;
    bool dragging = false;
};

} // namespace Vexlin
