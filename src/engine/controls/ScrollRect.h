#pragma once

#include "engine/controls/Scrollbar.h"

namespace Vexlin {

/// Moves its content inside its viewport, with inertia and elastic ends. The content is the first child
/// unless one is named. It starts at the top left, and takes the viewport's size along an axis that does not
/// scroll.
///
/// A subclass that overrides `LateUpdate`, `OnDisable` or a drag handler calls the one here too.
class ScrollRect : public UiElement,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Movement { Unrestricted, Elastic, Clamped };
    Q_ENUM(Movement)

    explicit ScrollRect(QQuickItem* parent = nullptr);

    OBSERVABLE(bool, horizontal, Horizontal, false);
    OBSERVABLE(bool, vertical, Vertical, true);
    OBSERVABLE(Movement, movementType, MovementType, Movement::Elastic);
    /// About how long the content takes to spring back, in seconds.
    OBSERVABLE(float, elasticity, Elasticity, 0.1F);
    OBSERVABLE(bool, inertia, Inertia, true);
    /// The share of its speed that coasting content has left after a second.
    OBSERVABLE(float, decelerationRate, DecelerationRate, 0.135F);

    /// Raised with the normalized position, late in a frame in which the content moved or a size changed.
    Event<Vector2> ValueChanged;

    Ref<RectTransform> Content() const { return content; }
    /// Anchors it for the directions that scroll now, at its start.
    void SetContent(const Ref<QObject>& object);
    /// The scroll rect itself, unless another is named.
    Ref<RectTransform> Viewport() const;
    /// Empty when the axis has none.
    Ref<Scrollbar> ScrollbarFor(Axis axis) const;

    /// 0 to 1 from left to right and from bottom to top, so the top of a list is at y = 1; beyond that while
    /// the content is pulled past an end. Content that fits is at its start.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(Axis axis, float position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) {
        SetNormalizedPosition(Axis::Horizontal, position);
    }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Vertical, position); }

    /// In units a second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }

    bool IsDragging() const { return drag.has_value(); }
    /// Whether it is being dragged, coasting or springing back.
    bool IsMoving() const { return drag || velocity != Vector2(); }
    bool ScrollsAlong(Axis axis) const { return axis == Axis::Horizontal ? Horizontal() : Vertical(); }

    /// Leaves an item of the content out of the frames while the viewport shows nothing of it, and draws it
    /// again once it comes into view. It stays alive, in place and under the pointer's hit tests.
    void DrawOnlyInView(QQuickItem* item) const;
    /// The same for each of `items`. A moving grid does this for all its cells every frame, so the way from
    /// their parent to the viewport is worked out once for the siblings rather than once for each of them.
    /// An item that has gone is passed over.
    void DrawOnlyInView(const QList<QPointer<QQuickItem>>& items) const;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    bool WantsDragAlong(Axis axis) const override { return ScrollsAlong(axis); }

protected:
    void componentComplete() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Drag {
        int pointerId = 0;
        /// The pointer in the viewport, as last seen.
        Vector2 pointer;
    };

    /// The viewport and the content in the viewport's local space. Content that is smaller counts as filling
    /// it.
    struct Frame {
        Rect view;
        Rect content;

        /// How far the content lies beyond the range that it can rest in.
        float Overshoot(Axis axis) const;
        float Range(Axis axis) const { return content.Size()[axis] - view.Size()[axis]; }
        bool operator==(const Frame&) const = default;
    };

    Frame Measure() const;
    void AnchorContent();
    void MoveContent(Axis axis, float distance);
    float DraggedDistance(Axis axis, float pull) const;
    void Coast(Axis axis, float seconds);
    void TrackSpeed(float seconds);
    void Announce();

    AUTHORED_REF(RectTransform, content);
    AUTHORED_REF(RectTransform, viewport);
    AUTHORED_REF(Scrollbar, horizontalScrollbar);
    AUTHORED_REF(Scrollbar, verticalScrollbar);

    std::optional<Drag> drag;
    Vector2 velocity;
    /// How far drags have moved the content in this frame.
    Vector2 dragged;
    std::optional<Frame> announced;
    /// While the late update coasts and announces, the content's place is measured once, and again only once
    /// the content has moved: at rest that is every frame, and each measure walks the item tree.
    bool keepsLateFrame = false;
    mutable std::optional<Frame> lateFrame;
    /// The item's own transform, the viewport when none is named; looked up once, since frames ask for it.
    mutable Ref<RectTransform> ownTransform;
};

} // namespace Vexlin
