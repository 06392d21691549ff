/*
 * Keeps a y-up placement for an item and turns it into Qt's x, y, width and height, one axis at a
 * time. The setters for anchors, position and size go through `Edit`, which takes the axis over,
 * changes its stored span and has `Apply` write the item; `Measure` does the reverse and reads a
 * span from the item. Signals from the item and its parent lead back here, so that an outside
 * change is measured or the place worked out again. The `writing` flags mark changes made here, so
 * that their signals are not taken for outside ones.
 */
#include "engine/geometry/RectTransform.h"

#include "engine/geometry/ItemAxes.h"
#include "engine/geometry/LayoutGroup.h"
#include "engine/geometry/QtAnchors.h"
#include "engine/geometry/ScreenSpace.h"

#include <QScopedValueRollback>

namespace Vexlin {
namespace {

constexpr float Middle = 0.5F;
constexpr int OriginsInRow = 3;

// Allocated once and not deleted, so that a `RectTransform` destroyed while the program shuts down
// can still take itself out.
QHash<const QQuickItem*, RectTransform*>& Registry() {
    static auto* const registry = new QHash<const QQuickItem*, RectTransform*>;
    return *registry;
}

/// Qt numbers its nine origins row by row from the top left.
Vector2 PivotAt(QQuickItem::TransformOrigin origin) {
    const int column = origin % OriginsInRow;
    const int row = origin / OriginsInRow;
    // The centre is number 4: column 1 and row 1 give (0.5, 0.5). The top right is number 2:
    // column 2 and row 0 give (1, 1).
    return {column * Middle, 1 - row * Middle};
}

// A pivot such as (0.25, 0.5) is none of the nine and gives nothing; `SetPivot` then keeps it in
// `freePivot`.
std::optional<QQuickItem::TransformOrigin> OriginAt(Vector2 pivot) {
    for (int number = QQuickItem::TopLeft; number <= QQuickItem::BottomRight; ++number) {
        if (const auto origin = QQuickItem::TransformOrigin(number); PivotAt(origin) == pivot) {
            return origin;
        }
    }
    return std::nullopt;
}

} // namespace

/// What an item's own `scale` and `rotation` cannot say: a scale for each axis, and turns about x and y.
class RectTransform::Distortion : public QQuickTransform {
public:
    // The `RectTransform` owns this as its QObject parent, and the item applies it along with its
    // other transforms.
    explicit Distortion(RectTransform& rect) : QQuickTransform(&rect), rect(rect) { appendToItem(rect.item); }

    void applyTo(QMatrix4x4* matrix) const override {
        // The item has already turned about z, and the stretch belongs before that turn.
        const auto turn = static_cast<float>(rect.item->rotation());
        const QVector3D pivot(rect.PivotInItem());
        const float aboutX = tilt.x * Maths::DegreesToRadians;
        const float aboutY = tilt.y * Maths::DegreesToRadians;
        // The steps act on a point from the last to the first: move the pivot to the origin, undo
        // the item's turn, stretch along the item's own axes, turn again, flatten for the tilt and
        // move back. A tilt of 60 degrees about y halves the width, 90 shows the card edge-on and
        // 180 mirrors it.
        matrix->translate(pivot);
        matrix->scale(std::cos(aboutY), std::cos(aboutX));
        matrix->rotate(turn, 0, 0, 1);
        matrix->scale(stretch.x, stretch.y);
        matrix->rotate(-turn, 0, 0, 1);
        matrix->translate(-pivot);
    }

    using QQuickTransform::update;

    RectTransform& rect;
    // Stays at one while the scale is even, as the item's own `scale` then carries it.
    Vector2 stretch = Vector2::One();
    // Degrees about x and y.
    Vector2 tilt;
};

Ref<RectTransform> RectTransform::Of(const Ref<QObject>& object) {
    const Ref<SceneObject> owner = SceneObject::Of(object);
    return owner ? &For(owner->Item()) : nullptr;
}

// The reference into the hash is held while the constructor runs. The constructor therefore must
// not lead to `For` with another item, as a new entry could move the stored pointers.
RectTransform& RectTransform::For(QQuickItem* item) {
    RectTransform*& rect = Registry()[item];
    if (!rect) {
        rect = new RectTransform(item);
    }
    return *rect;
}

// The item is the QObject parent and so deletes this object with itself.
RectTransform::RectTransform(QQuickItem* item) : QObject(item), item(item) {
    connect(item, &QQuickItem::widthChanged, this, [this] { OnItemResized(Axis::Horizontal); });
    connect(item, &QQuickItem::heightChanged, this, [this] { OnItemResized(Axis::Vertical); });
    connect(item, &QQuickItem::xChanged, this, [this] { OnItemMoved(Axis::Horizontal); });
    connect(item, &QQuickItem::yChanged, this, [this] { OnItemMoved(Axis::Vertical); });
    connect(item, &QQuickItem::parentChanged, this, &RectTransform::WatchParent);
    WatchParent();
}

RectTransform::~RectTransform() {
    // This can run while the item itself is being destroyed, so the pointer serves just as a key
    // here.
    Registry().remove(item);
}

template <typename Read>
Vector2 RectTransform::PerAxis(Read read) const {
    return {read(Current(Axis::Horizontal)), read(Current(Axis::Vertical))};
}

template <typename Change>
void RectTransform::Edit(Axis axis, Change change) {
    TakeOver(axis);
    // Read after `TakeOver`, so that the change starts from the place the item has now. The span
    // is stored before `Apply`, which reads it from `owned`.
    Span span = Current(axis);
    change(span);
    owned[std::size_t(axis)] = span;
    Apply(axis);
}

template <typename Change>
void RectTransform::EditBoth(Vector2 values, Change change) {
    for (const Axis axis : BothAxes) {
        Edit(axis, [&](Span& span) { change(span, values[axis]); });
    }
}

Vector2 RectTransform::AnchorMin() const {
    return PerAxis([](const Span& span) { return span.anchorMin; });
}

Vector2 RectTransform::AnchorMax() const {
    return PerAxis([](const Span& span) { return span.anchorMax; });
}

Vector2 RectTransform::Pivot() const {
    // A free pivot comes first, because the item's origin is then merely set to the centre.
    return freePivot.value_or(PivotAt(item->transformOrigin()));
}

Vector2 RectTransform::AnchoredPosition() const {
    return PerAxis([](const Span& span) { return span.position; });
}

Vector2 RectTransform::SizeDelta() const {
    return PerAxis([](const Span& span) { return span.sizeDelta; });
}

Vector2 RectTransform::OffsetMin() const {
    // With a position of 10, a size delta of 20 and a pivot of 0.5, the minimum offset is 0 and
    // the maximum 20.
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vector2 RectTransform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, AnchorMax());
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(AnchorMin(), anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    for (const Axis axis : BothAxes) {
        SetAnchors(axis, min[axis], max[axis]);
    }
}

void RectTransform::SetAnchors(Axis axis, float min, float max) {
    // Anchors that are already right are not written, so that setting them again does not take the
    // axis over from QML.
    if (const Span now = Current(axis); now.anchorMin != min || now.anchorMax != max) {
        Edit(axis, [&](Span& span) {
            span.anchorMin = min;
            span.anchorMax = max;
        });
    }
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 before = Pivot();
    for (const Axis axis : BothAxes) {
        if (pivot[axis] != before[axis]) {
            // This has to happen before the pivot changes, so that the anchored position is
            // measured from the old pivot and then kept.
            TakeOver(axis);
        }
    }
    const auto origin = OriginAt(pivot);
    // Set before `PivotInItem` is called below, which reads the pivot through it.
    freePivot = origin ? std::nullopt : std::optional(pivot);
    {
        // Both axes are guarded, as a new origin makes `OnItemOriginChanged` measure the two of
        // them and would overwrite the positions that are to be kept.
        const QScopedValueRollback horizontal(writing[std::size_t(Axis::Horizontal)], true);
        const QScopedValueRollback vertical(writing[std::size_t(Axis::Vertical)], true);
        item->setTransformOrigin(origin.value_or(QQuickItem::Center));
        // An empty point makes Qt go back to the named origin.
        item->setTransformOriginPoint(origin ? QPointF() : PivotInItem());
    }
    // Places the held axes anew, now around the new pivot.
    FollowParent();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    EditBoth(position, [](Span& span, float value) { span.position = value; });
}

void RectTransform::SetAnchoredPosition(Axis axis, float position) {
    Edit(axis, [&](Span& span) { span.position = position; });
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    EditBoth(delta, [](Span& span, float value) { span.sizeDelta = value; });
}

void RectTransform::SetSizeDelta(Axis axis, float delta) {
    Edit(axis, [&](Span& span) { span.sizeDelta = delta; });
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    SetOffsets(offset, OffsetMax());
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    SetOffsets(OffsetMin(), offset);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    for (const Axis axis : BothAxes) {
        Edit(axis, [&](Span& span) {
            // The reverse of `OffsetMin` and `OffsetMax`; the position needs the new size delta.
            // Offsets of 10 and -10 with a pivot of 0.5 give a size delta of -20 and a position of
            // 0, an inset of 10 on either side.
            span.sizeDelta = max[axis] - min[axis];
            span.position = min[axis] + span.sizeDelta * Pivot()[axis];
        });
    }
}

void RectTransform::SetSize(Axis axis, float size) {
    // In a parent 200 wide with anchors at 0 and 1, a size of 150 is stored as a size delta of
    // -50.
    Edit(axis,
         [&](Span& span) { span.sizeDelta = size - ParentSize(axis) * (span.anchorMax - span.anchorMin); });
}

void RectTransform::SetSize(Vector2 size) {
    for (const Axis axis : BothAxes) {
        SetSize(axis, size[axis]);
    }
}

void RectTransform::Stretch() {
    // One write an axis: the anchors and offsets set one after the other would place the item three times.
    for (const Axis axis : BothAxes) {
        bool spanned = false;
        Edit(axis, [&](Span& span) {
            // Looked at inside the edit, where the span still has its earlier anchors.
            spanned = span.anchorMax - span.anchorMin == 1;
            span = {.anchorMin = 0, .anchorMax = 1, .position = 0, .sizeDelta = 0};
        });
        // An item that did not span its parent takes the parent's size even where its content or binding gave
        // it that size already, so that it goes on filling the parent when they change.
        if (!spanned && ParentSize(axis) != 0) {
            SetItemSize(item, axis, ItemSize(item, axis));
        }
    }
}

Vector2 RectTransform::LocalPosition() const {
    // The pivot in the parent's item coordinates, still with y down.
    const QPointF pivot = item->position() + PivotInItem();
    QQuickItem* parent = item->parentItem();
    return parent ? For(parent).ItemToLocal(pivot) : Vector2(pivot.x(), -pivot.y());
}

void RectTransform::SetLocalPosition(Vector2 position) {
    // Both positions are y up and in the same units, so their difference can be added whatever the
    // anchors are.
    SetAnchoredPosition(AnchoredPosition() + (position - LocalPosition()));
}

Vector2 RectTransform::Position() const {
    return LocalToScreen(Vector2::Zero());
}

void RectTransform::SetPosition(Vector2 screenPoint) {
    // Without a parent there is no local space to convert into, and the call does nothing.
    if (QQuickItem* parent = item->parentItem()) {
        SetLocalPosition(For(parent).ScreenToLocal(screenPoint));
    }
}

void RectTransform::SetParentKeepingPlace(const Ref<QObject>& parent) {
    // Both are read before the parent changes, because `WatchParent` then lays the held axes out
    // against the new one.
    const Vector2 position = Position();
    const Vector2 size = Size();
    Object()->SetParent(parent);
    SetSize(size);
    SetPosition(position);
}

Vector2 RectTransform::LocalScale() const {
    return (distortion ? distortion->stretch : Vector2::One()) * static_cast<float>(item->scale());
}

void RectTransform::SetLocalScale(Vector2 scale) {
    const bool even = scale.x == scale.y;
    // An even scale goes to the item alone. An uneven one such as (2, 1) goes to the distortion,
    // and the item's own scale is put back to 1 so that the two do not multiply.
    item->setScale(even ? scale.x : 1);
    // The distortion is drawn again only when it changes.
    const Vector2 stretch = even ? Vector2::One() : scale;
    if (distortion ? distortion->stretch != stretch : !even) {
        Distort().stretch = stretch;
    }
}

Vector3 RectTransform::LocalEulerAngles() const {
    return Vector3(distortion ? distortion->tilt : Vector2(), Rotation());
}

void RectTransform::SetLocalEulerAngles(Vector3 degrees) {
    SetRotation(degrees.z);
    // No distortion is created for a tilt of zero, so an item that turns just about z does without
    // one.
    if (distortion ? distortion->tilt != degrees.XY() : degrees.XY() != Vector2()) {
        Distort().tilt = degrees.XY();
    }
}

Rect RectTransform::ScreenRect() const {
    return Rect::Enclosing(WorldCorners());
}

Rect RectTransform::RectIn(const Ref<RectTransform>& other) const {
    // At (10, 20) with a height of 30, the bottom-left corner is (10, 50) in a parent of 100 by
    // 100. With the parent's pivot in the middle, that is (-40, 0) in its local space.
    if (item->parentItem() == other->item && item->scale() == 1 && item->rotation() == 0 && !distortion) {
        // The usual case is exact, and holds even while something further out is scaled to nothing.
        return {other->ItemToLocal(item->position() + QPointF(0, item->height())), Size()};
    }
    std::array corners = WorldCorners();
    std::ranges::transform(corners, corners.begin(),
                           [&](Vector2 corner) { return other->ScreenToLocal(corner); });
    return Rect::Enclosing(corners);
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    // Each corner is converted by itself, since a turned item is no longer upright on the screen.
    const Rect rect = GetRect();
    return {LocalToScreen(rect.Min()), LocalToScreen({rect.XMin(), rect.YMax()}), LocalToScreen(rect.Max()),
            LocalToScreen({rect.XMax(), rect.YMin()})};
}

Vector2 RectTransform::LocalToScreen(Vector2 point) const {
    return ScreenSpace::FromItem(item, PivotInItem() + QPointF(point.x, -point.y));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return ItemToLocal(ScreenSpace::ToItem(item, screenPoint));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // Compared in local space, where the rectangle stays upright however the item is turned.
    return GetRect().Contains(ScreenToLocal(screenPoint));
}

RectTransform::Span RectTransform::Current(Axis axis) const {
    const std::optional<Span>& stored = owned[std::size_t(axis)];
    // The stored span counts unless a layout arranges the item. In that case the place is measured
    // and just the anchors are kept.
    if (stored && !IsLaidOutByParent()) {
        return *stored;
    }
    if (stored) {
        return Measure(axis, stored->anchorMin, stored->anchorMax);
    }
    // An item centred with `centerIn` also gets the middle here, as `Read` does not look at that
    // anchor.
    const auto anchors = QtAnchors::Read(item, axis).value_or(QtAnchors::Shares{Middle, Middle});
    return Measure(axis, anchors.min, anchors.max);
}

RectTransform::Span RectTransform::Measure(Axis axis, float anchorMin, float anchorMax) const {
    const double parent = ParentSize(axis);
    const double size = ItemSize(item, axis);
    const double pivot = Pivot()[axis];
    // The distance from the parent's low edge to the item's. In a parent 100 high, an item with y
    // 20 and height 30 starts at 50. With anchors and pivot at 0.5, its position is 50 + 15 - 50 =
    // 15 and its size delta 30.
    const double start = axis == Axis::Horizontal ? item->x() : parent - item->y() - size;
    const double anchorPoint = parent * (anchorMin + (anchorMax - anchorMin) * pivot);
    return {anchorMin, anchorMax, static_cast<float>(start + size * pivot - anchorPoint),
            static_cast<float>(size - parent * (anchorMax - anchorMin))};
}

void RectTransform::TakeOver(Axis axis) {
    if (owned[std::size_t(axis)]) {
        return;
    }
    const Axis other = OtherAxis(axis);
    // The pivot is read from the item's origin, which QML may change too; only the axes that code holds keep
    // a place of their own to read anew then.
    if (!owned[std::size_t(other)]) {
        connect(item, &QQuickItem::transformOriginChanged, this, &RectTransform::OnItemOriginChanged);
    }
    // `Current` reads QML's anchors, so this comes before `Release` removes them.
    owned[std::size_t(axis)] = Current(axis);
    if (QtAnchors::HoldsBothAxes(item)) {
        // Releasing `fill` or `centerIn` frees the other axis as well, so its place is recorded
        // too.
        owned[std::size_t(other)] = Current(other);
    }
    const QScopedValueRollback guard(writing[std::size_t(axis)], true);
    QtAnchors::Release(item, axis);
}

void RectTransform::Apply(Axis axis) {
    // The axis must be held already, as the optional is not checked here.
    const Span span = *owned[std::size_t(axis)];
    const double parent = ParentSize(axis);
    const double anchorRange = span.anchorMax - span.anchorMin;
    const double pivot = Pivot()[axis];
    const double size = parent * anchorRange + span.sizeDelta;
    // Undoes `Measure`: its example gives 50 + 15 - 15 = 50, and y becomes 100 - 50 - 30 = 20
    // again.
    const double start = parent * (span.anchorMin + anchorRange * pivot) + span.position - size * pivot;

    // A size that is already right is not written, so that it goes on following its binding or its content.
    const bool resized = static_cast<float>(size) != static_cast<float>(ItemSize(item, axis));
    {
        // Without the guard, the signal for the new position would measure the span before the new
        // size is in place.
        const QScopedValueRollback guard(writing[std::size_t(axis)], true);
        SetItemPosition(item, axis, axis == Axis::Horizontal ? start : parent - start - size);
        if (resized) {
            SetItemSize(item, axis, size);
        }
    }
    if (resized) {
        // Called once the guard has ended, so that a listener's own changes to the item are
        // noticed.
        AnnounceResize();
    }
}

void RectTransform::OnItemResized(Axis axis) {
    if (writing[std::size_t(axis)]) {
        return;
    }
    if (std::optional<Span>& span = owned[std::size_t(axis)]; span && !IsLaidOutByParent()) {
        // An outside change of size becomes the new size delta while the anchored position stays.
        // The item therefore grows around its pivot: from 30 to 50 wide with a pivot of 0.5, its
        // left edge moves 10 to the left.
        span->sizeDelta = Measure(axis, span->anchorMin, span->anchorMax).sizeDelta;
        Apply(axis);
    }
    AnnounceResize();
}

void RectTransform::OnItemMoved(Axis axis) {
    if (std::optional<Span>& span = owned[std::size_t(axis)]; span && !writing[std::size_t(axis)]) {
        // A move from outside is accepted as the new place, measured against the same anchors.
        span = Measure(axis, span->anchorMin, span->anchorMax);
    }
}

void RectTransform::OnItemOriginChanged() {
    for (const Axis axis : BothAxes) {
        OnItemMoved(axis);
    }
}

void RectTransform::AnnounceResize() {
    if (freePivot) {
        // Qt keeps this point in item units, so it has to follow the size: a pivot of 0.25 is at
        // 50 in a width of 200 and at 100 in 400. It is set before listeners hear of the resize.
        item->setTransformOriginPoint(PivotInItem());
    }
    if (distortion) {
        distortion->update();
    }
    Resized.RaiseGuarded();
}

void RectTransform::WatchParent() {
    // Drops the earlier parent, whose resizes must no longer place this item. Empty connections,
    // as on the first call, do no harm.
    for (const QMetaObject::Connection& connection : parentConnections) {
        disconnect(connection);
    }
    if (const QQuickItem* parent = item->parentItem()) {
        parentConnections = {connect(parent, &QQuickItem::widthChanged, this, &RectTransform::FollowParent),
                             connect(parent, &QQuickItem::heightChanged, this, &RectTransform::FollowParent)};
        FollowParent();
    }
}

void RectTransform::FollowParent() {
    for (const Axis axis : BothAxes) {
        // Axes that QML still holds are left to Qt, and arranged items to their layout.
        if (owned[std::size_t(axis)] && !IsLaidOutByParent()) {
            Apply(axis);
        }
    }
}

bool RectTransform::IsLaidOutByParent() const {
    return LayoutGroup::IsArranged(item);
}

float RectTransform::ParentSize(Axis axis) const {
    const QQuickItem* parent = item->parentItem();
    // Without a parent the anchors all fall on 0, and the size delta is the whole size.
    return parent ? static_cast<float>(ItemSize(parent, axis)) : 0;
}

QPointF RectTransform::PivotInItem() const {
    const Vector2 pivot = Pivot();
    // In an item of 100 by 40, a pivot of (0.25, 1) is at (25, 0).
    return {item->width() * pivot.x, item->height() * (1 - pivot.y)};
}

Vector2 RectTransform::ItemToLocal(QPointF point) const {
    const QPointF fromPivot = point - PivotInItem();
    return {fromPivot.x(), -fromPivot.y()};
}

RectTransform::Distortion& RectTransform::Distort() {
    if (!distortion) {
        // Made on first need, so plain items carry no extra transform.
        distortion = new Distortion(*this);
    }
    distortion->update();
    return *distortion;
}

} // namespace Vexlin
