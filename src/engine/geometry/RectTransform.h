#pragma once

#include "engine/events/Event.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Vector3.h"
#include "engine/objects/SceneObject.h"

#include <QQuickItem>

#include <array>
#include <optional>
#include <utility>

namespace Vexlin {

/// How code places an item: y up, by anchors in the parent, a pivot, an anchored position and a size delta.
///
/// Every item has one. Until code writes to it, it only describes what QML did: Qt's anchors read as its
/// anchors (the parent's middle without any) and `transformOrigin` as its pivot. The first write to an axis
/// takes that axis over from Qt's anchors. A size that code never changes goes on following its binding or
/// its content.
///
/// Local space has its origin at the pivot. For screen space, see `ScreenSpace`.
class RectTransform : public QObject {
    Q_OBJECT

public:
    /// The rectangle of an item, of a scene object or of a component's object; empty for none. An
    /// `AUTHORED_REF(RectTransform, ...)` takes any item.
    static Ref<RectTransform> Of(const Ref<QObject>& object);

    ~RectTransform() override;

    /// The width or the height changed.
    Event<> Resized;

    QQuickItem* Item() const { return item; }
    Ref<SceneObject> Object() const { return SceneObject::Of(item); }
    /// Whether code has taken the axis over from QML.
    bool IsPlacedByCode(Axis axis) const { return owned[std::size_t(axis)].has_value(); }

    /// Shares of the parent, from (0, 0) at its bottom left to (1, 1). Changing an anchor or the pivot keeps
    /// the anchored position and the size delta, and so moves the item.
    Vector2 AnchorMin() const;
    Vector2 AnchorMax() const;
    Vector2 Pivot() const;
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchors(Axis axis, float min, float max);
    void SetPivot(Vector2 pivot);

    /// The pivot's distance from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredPosition(Axis axis, float position);

    /// How much larger the item is than the area between its anchors.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 delta);
    void SetSizeDelta(Axis axis, float delta);

    /// The bottom-left corner from the minimum anchor, and the top-right corner from the maximum anchor.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    void SetOffsets(Vector2 min, Vector2 max);

    /// Makes the item fill its parent, now and after every resize.
    void Stretch();

    Vector2 Size() const { return Vector2(item->size()); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Sets the size and keeps the anchors.
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);

    /// The item's own rectangle in local space.
    Rect GetRect() const { return {-Pivot() * Size(), Size()}; }

    /// The pivot in the parent's local space.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);

    /// The pivot in screen space.
    Vector2 Position() const;
    /// The pivot in the item's own coordinates (origin top left, y down).
    QPointF PivotInItem() const;
    void SetPosition(Vector2 screenPoint);

    /// Unlike `SceneObject::SetParent`, this keeps the pivot's place on the screen and the size.
    void SetParentKeepingPlace(const Ref<QObject>& parent);

    Vector2 LocalScale() const;
    void SetLocalScale(Vector2 scale);

    /// Degrees, counter-clockwise.
    float Rotation() const { return static_cast<float>(-item->rotation()); }
    void SetRotation(float degrees) { item->setRotation(-degrees); }

    /// z is `Rotation`. Turns about x and y are drawn without perspective, as for a card that flips.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    /// In screen space: bottom left, top left, top right, bottom right.
    std::array<Vector2, 4> WorldCorners() const;
    Rect ScreenRect() const;
    /// The upright rectangle around this one in the local space of `other`.
    Rect RectIn(const Ref<RectTransform>& other) const;

    Vector2 LocalToScreen(Vector2 point) const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

private:
    class Distortion;

    /// The placement along one axis.
    struct Span {
        float anchorMin = 0;
        float anchorMax = 0;
        float position = 0;
        float sizeDelta = 0;
    };

    explicit RectTransform(QQuickItem* item);

    static RectTransform& For(QQuickItem* item);

    template <typename Read>
    Vector2 PerAxis(Read read) const;
    template <typename Change>
    void Edit(Axis axis, Change change);
    template <typename Change>
    void EditBoth(Vector2 values, Change change);

    Span Current(Axis axis) const;
    Span Measure(Axis axis, float anchorMin, float anchorMax) const;
    void TakeOver(Axis axis);
    void Apply(Axis axis);

    void OnItemResized(Axis axis);
    void OnItemMoved(Axis axis);
    /// QML gave the item another origin, and so the pivot: the item stays, and its place is read from there.
    void OnItemOriginChanged();
    void AnnounceResize();
    void WatchParent();
    void FollowParent();

    bool IsLaidOutByParent() const;
    float ParentSize(Axis axis) const;
    Vector2 ItemToLocal(QPointF point) const;
    Distortion& Distort();

    QQuickItem* item;
    /// The axes that code has taken over.
    std::array<std::optional<Span>, 2> owned;
    std::array<bool, 2> writing{};
    /// A pivot that is none of Qt's nine origins.
    std::optional<Vector2> freePivot;
    std::array<QMetaObject::Connection, 2> parentConnections;
    Distortion* distortion = nullptr;
};

} // namespace Vexlin
