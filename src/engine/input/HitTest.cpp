#include "engine/input/HitTest.h"

#include "engine/geometry/Canvas.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Raycaster.h"
#include "engine/input/ReceiversByClass.h"
#include "engine/objects/Engine.h"
#include "engine/objects/SafeCast.h"
#include "engine/space/Transform.h"

#include <QCoreApplication>
#include <QPointer>

#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickmousearea_p.h>
#include <private/qquickrectangle_p.h>
#include <private/qquickwindow_p.h>

#include <cmath>
#include <limits>

namespace Vexlin::HitTest {
namespace {

bool IsQtInputItem(const QQuickItem* item) {
    const QMetaObject* type = item->metaObject();
    // The web view's module is loaded only with the first page, so only its name is known here.
    return type->inherits(&QQuickMouseArea::staticMetaObject) ||
           type->inherits(&QQuickFlickable::staticMetaObject) || item->inherits("QQuickWebEngineView");
}

/// What the walk asks of an item and its components, found in one pass over its children. All of it follows
/// from the classes of the item and of its children, so it holds until a child comes or goes; whether a part
/// is enabled is asked at each walk.
struct Parts {
    explicit Parts(QQuickItem* item)
        : canvas(qobject_cast<const Canvas*>(item)), rectangle(qobject_cast<const QQuickRectangle*>(item)),
          raycastTarget(SafeCast<const IRaycastTarget>(item)), takesQtInput(IsQtInputItem(item)) {
        AddIfReceiver(item);
        for (QObject* child : item->children()) {
            // A component is never an item.
            if (child->isQuickItemType()) {
                continue;
            }
            AddIfReceiver(child);
            // One climb of the type's ancestry answers the other three questions.
            for (const QMetaObject* type = child->metaObject(); type; type = type->superClass()) {
                if (type == &CanvasGroup::staticMetaObject) {
                    if (!group) {
                        group = static_cast<const CanvasGroup*>(child);
                    }
                    break;
                }
                if (type == &GraphicRaycaster::staticMetaObject) {
                    if (!raycaster) {
                        raycaster = static_cast<const GraphicRaycaster*>(child);
                    }
                    break;
                }
                if (type == &Transform::staticMetaObject) {
                    inSpace = true;
                    break;
                }
            }
        }
    }

    /// The item's first canvas group, while it is enabled.
    const CanvasGroup* EnabledGroup() const { return group && group->IsEnabled() ? group.get() : nullptr; }

    bool HasReceiver() const {
        return std::ranges::any_of(receivers, [](const auto& receiver) {
            return receiver.first && receiver.second->IsActiveAndEnabled();
        });
    }

    const Canvas* canvas;
    const QQuickRectangle* rectangle;
    /// An item that decides for itself.
    const IRaycastTarget* raycastTarget;
    bool takesQtInput;
    /// The item itself and its components, as far as they handle the pointer while active and enabled.
    std::vector<std::pair<QPointer<QObject>, const Behaviour*>> receivers;
    /// The item's first canvas group, enabled or not.
    QPointer<const CanvasGroup> group;
    /// The item's first graphic raycaster.
    QPointer<const GraphicRaycaster> raycaster;
    /// An object in space is placed by its transform, not by its item, and the pointer reaches it through
    /// the raycasters of the cameras that draw it.
    bool inSpace = false;

private:
    void AddIfReceiver(QObject* candidate) {
        if (const Behaviour* const behaviour = PointerEvents::AsReceiver(candidate)) {
            receivers.emplace_back(candidate, behaviour);
        }
    }
};

/// Records of items kept by address: once there are `sweepAt` of them, those whose item has gone are dropped,
/// and the next sweep waits until twice as many as are left.
constexpr qsizetype MinimumSweep = 1024;
template <typename Records>
void SweepGoneIfGrown(Records& records, qsizetype& sweepAt) {
    if (records.size() < sweepAt) {
        return;
    }
    for (auto record = records.begin(); record != records.end();) {
        record = record->item.isNull() ? records.erase(record) : std::next(record);
    }
    sweepAt = std::max(MinimumSweep, records.size() * 2);
}

/// The parts of the items that walks have met, kept from one move of the pointer to the next: a walk meets
/// most of the window at every move, and finding an item's components takes a look at each of its children,
/// items included. Components come and go as children of their item, so an item's record is dropped when a
/// child comes to it or leaves it. QML gives some objects their parent without a word to it, so a record is
/// also not trusted once its item's list of children has changed at all, or once its item has gone and
/// another has come to the same address. The record shares the list with its item: Qt changes a shared list
/// only in a copy of its own, so the two part as the first child comes or goes, one in and one out included,
/// and a look tells that from the list's address alone.
///
/// A record that `Of` gives lasts until the next call, or until a child comes or goes.
class PartsOnRecord final : public QObject {
public:
    static PartsOnRecord& Instance() {
        static QPointer<PartsOnRecord> instance;
        if (!instance) {
            instance = new PartsOnRecord(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(instance);
        }
        return *instance;
    }

    const Parts& Of(QQuickItem* item) {
        const QObjectList& children = item->children();
        auto record = records.find(item);
        if (record == records.end()) {
            SweepIfGrown();
            record = records.emplace(item, Record{.item = item, .children = children, .parts = Parts(item)});
        } else if (record->item != item || !record->children.isSharedWith(children)) {
            *record = {.item = item, .children = children, .parts = Parts(item)};
        }
        return record->parts;
    }

private:
    struct Record {
        QPointer<const QQuickItem> item;
        /// The item's children as the parts were found, sharing the item's list until that changes.
        QObjectList children;
        Parts parts;
    };

    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ChildAdded || type == QEvent::ChildRemoved) && watched->isQuickItemType()) {
            records.remove(watched);
            // An item that leaves its parent may be on its way out of the world.
            if (type == QEvent::ChildRemoved) {
                records.remove(static_cast<QChildEvent*>(event)->child());
            }
        }
        return false;
    }

    /// Items that went without a word to their parent leave their records behind.
    void SweepIfGrown() { SweepGoneIfGrown(records, sweepAt); }

    QHash<const QObject*, Record> records;
    qsizetype sweepAt = MinimumSweep;
};

/// What an item and everything under it cover, in the item's own coordinates, kept from one walk to the
/// next for the items of the engine's window, so that a walk passes over a child whose whole subtree the
/// point misses without a look at anything inside it. Hidden and set-apart items count too: they may come
/// back without a change to the items above them.
///
/// Qt lists each item of a window that changes in any way, or that comes to the window, with what changed,
/// until the next frame syncs. The list is read as each walk begins and as each frame syncs, before the sync
/// empties it: under the threaded loop that is on the thread that draws, while the main thread waits. An item
/// whose size, children or parent changed is worked out again when next asked, with all above it, and so is
/// one whose content changed, where that changed its own bounds (the text of a `Text` reaches past its size)
/// or it holds nothing else; one that holds others and whose content left its bounds as they were (a camera's
/// view draws a new picture at every frame of a turn) keeps what is known; one that only moved, turned or was
/// scaled in its parent, only what lies above it; one that was only shown, hidden, faded, clipped or stacked
/// anew, nothing.
///
/// Every box that a walk meets is kept known, those of the items under the point too: a box left unknown
/// there would be worked out whole, all that lies under it, at the first look that passes beside it.
class SubtreeBounds final : public QObject {
public:
    static SubtreeBounds& Instance() {
        static QPointer<SubtreeBounds> instance;
        if (!instance || instance->window != Engine::Window()) {
            delete instance.get();
            instance = new SubtreeBounds(Engine::Window());
        }
        return *instance;
    }

    /// Forgets what the items that changed since the last look covered.
    void TakeChanges() {
        if (!window) {
            return;
        }
        for (QQuickItem* item = QQuickWindowPrivate::get(window)->dirtyItemList; item;
             item = QQuickItemPrivate::get(item)->nextDirtyItem) {
            const quint32 changed = QQuickItemPrivate::get(item)->dirtyAttributes;
            // Shown or hidden, the item is not what its parent's list of children says of it.
            if ((changed & QQuickItemPrivate::Visible) != 0) {
                ForgetChildren(item->parentItem());
            }
            if (changed != 0 && (changed & ~(LeavesEveryBox | QQuickItemPrivate::Content)) == 0 &&
                KeepsOwnBounds(item)) {
                continue;
            }
            if (changed == 0 || (changed & ~(LeavesEveryBox | MovesInParent)) != 0) {
                Forget(item);
            } else if ((changed & MovesInParent) != 0) {
                Forget(item->parentItem());
            }
        }
    }

    struct Child;

    /// The children of an item in the order in which they are drawn, with what the walk asks of each before
    /// it looks at the child itself; null where none are kept: outside the engine's window, or while the item
    /// is not shown.
    ///
    /// The list holds while the item's box is known (the children's boxes and places are known with it),
    /// while the item's list of children in the order they are drawn is the one it was made from (Qt makes
    /// that list anew for a new child, a child gone or a new z), and until one of the children is shown or
    /// hidden. Qt lists an item as changed when it is hidden, and when it is shown if all that holds it is
    /// shown; as an item is shown, so is each item under it that had been shown meanwhile. So the list is
    /// used only while its item is shown.
    const QList<Child>* ChildrenOf(QQuickItem* item, const QList<QQuickItem*>& order);

    /// Whether a point, in the item's coordinates, may lie on the item or anything under it.
    bool MayHold(QQuickItem* item, QPointF point) {
        const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
        if (state->childItems.isEmpty() || state->window != window || !window) {
            // As the walk has always judged an item without children, and, outside the window, where no
            // change is listed, any other.
            return !state->childItems.isEmpty() || Rect(item->boundingRect()).Contains(Vector2(point));
        }
        return Of(item).Holds(point);
    }

private:
    /// What changes nothing that a box counts: boxes hold hidden items, whatever their opacity, order or
    /// clip.
    static constexpr quint32 LeavesEveryBox =
        QQuickItemPrivate::Visible | QQuickItemPrivate::OpacityValue | QQuickItemPrivate::ZValue |
        QQuickItemPrivate::ChildrenStackingChanged | QQuickItemPrivate::Clip | QQuickItemPrivate::Smooth |
        QQuickItemPrivate::Antialiasing | QQuickItemPrivate::EffectReference |
        QQuickItemPrivate::HideReference;
    /// What places an item in its parent and leaves what it covers in its own coordinates.
    static constexpr quint32 MovesInParent = QQuickItemPrivate::Position | QQuickItemPrivate::BasicTransform |
                                             QQuickItemPrivate::Transform |
                                             QQuickItemPrivate::TransformOrigin;

    /// An upright box; empty while its minimum lies past its maximum.
    struct Box {
        static constexpr double Far = std::numeric_limits<double>::infinity();
        double left = Far;
        double top = Far;
        double right = -Far;
        double bottom = -Far;

        static Box Everywhere() { return {-Far, -Far, Far, Far}; }

        bool IsEmpty() const { return left > right || top > bottom; }

        void Add(const QRectF& rect) {
            left = std::min(left, rect.left());
            top = std::min(top, rect.top());
            right = std::max(right, rect.right());
            bottom = std::max(bottom, rect.bottom());
        }

        /// A margin keeps the answer on the safe side of rounding: the walk maps the point into each item,
        /// where the box was mapped out of it.
        bool Holds(QPointF point) const {
            constexpr double Margin = 0.01;
            return point.x() >= left - Margin && point.x() <= right + Margin && point.y() >= top - Margin &&
                   point.y() <= bottom + Margin;
        }
    };

public:
    /// A child as its parent's list of children keeps it.
    struct Child {
        QQuickItem* item;
        /// What the child and all under it cover, in the parent's coordinates; everywhere for a child that is
        /// turned or scaled.
        Box box;
        /// Whether the child itself is shown, as Qt's `visible` sets it.
        bool shown;
        /// Whether it is drawn behind its parent.
        bool behind;

        /// Whether a point in the parent's coordinates may lie on the child or under it: the box is widened
        /// well past what rounding moves the point by as the walk maps it into the child.
        bool MayHold(QPointF point) const {
            const double slack = 1 + 1e-4 * (std::abs(point.x()) + std::abs(point.y()));
            return point.x() >= box.left - slack && point.x() <= box.right + slack &&
                   point.y() >= box.top - slack && point.y() <= box.bottom + slack;
        }
    };

private:
    struct Record {
        QPointer<const QQuickItem> item;
        Box box;
        bool known = false;
        /// The item's own bounds as the box was worked out.
        QRectF own;
        /// The children as `ChildrenOf` gives them, made from `order`, which shares the item's list of
        /// children in the order they are drawn until that list changes.
        QList<Child> children;
        QList<QQuickItem*> order;
        bool childrenKnown = false;
    };

    explicit SubtreeBounds(QQuickWindow* window) : QObject(window), window(window) {
        if (window) {
            connect(window, &QQuickWindow::beforeSynchronizing, this, &SubtreeBounds::TakeChanges,
                    Qt::DirectConnection);
        }
    }

    /// Whether what is known of an item still holds for its own bounds: only an item with children has a
    /// record, and the box of one without is worked out with the box that holds it.
    bool KeepsOwnBounds(const QQuickItem* item) const {
        const auto record = records.constFind(item);
        return record != records.cend() && record->item == item && record->known &&
               record->own == item->boundingRect();
    }

    /// Whatever is known of an item and of all above it: what holds an item that changed has changed too.
    void Forget(const QQuickItem* item) {
        // An item that holds nothing now keeps no record, known or not: those above may be worked out while
        // it holds nothing, and the next child it takes must reach them.
        if (item && QQuickItemPrivate::get(item)->childItems.isEmpty()) {
            records.remove(item);
            item = item->parentItem();
        }
        for (; item; item = item->parentItem()) {
            const auto record = records.find(item);
            if (record != records.end()) {
                // Once one above is forgotten, so are all above that: a record becomes known only after
                // all below it.
                if (!record->known && record->item == item) {
                    return;
                }
                record->known = false;
            }
        }
    }

    void ForgetChildren(const QQuickItem* item) {
        const auto record = records.find(item);
        if (record != records.end()) {
            record->childrenKnown = false;
        }
    }

    const Box& Of(QQuickItem* item) {
        auto record = records.find(item);
        if (record == records.end() || record->item != item) {
            SweepIfGrown();
            record = records.insert(item, {.item = item});
        }
        if (!record->known) {
            const Box box = Covered(item);
            // Working out the children may have grown the table.
            record = records.find(item);
            record->box = box;
            record->known = true;
            record->own = item->boundingRect();
            record->childrenKnown = false;
        }
        return record->box;
    }

    Box Covered(QQuickItem* item) {
        Box box;
        const QRectF own = item->boundingRect();
        if (own.width() > 0 && own.height() > 0) {
            box.Add(own);
        }
        for (QQuickItem* child : QQuickItemPrivate::get(item)->childItems) {
            const QQuickItemPrivate* state = QQuickItemPrivate::get(child);
            Box inChild;
            if (state->childItems.isEmpty()) {
                const QRectF rect = child->boundingRect();
                if (rect.width() <= 0 || rect.height() <= 0) {
                    continue;
                }
                inChild.Add(rect);
            } else {
                inChild = Of(child);
            }
            if (inChild.IsEmpty()) {
                continue;
            }
            const QRectF rect(QPointF(inChild.left, inChild.top), QPointF(inChild.right, inChild.bottom));
            if (!std::isfinite(rect.left()) || !std::isfinite(rect.top()) || !std::isfinite(rect.right()) ||
                !std::isfinite(rect.bottom())) {
                return Box::Everywhere();
            }
            if (state->transforms.isEmpty() && state->scale() == 1 && state->rotation() == 0) {
                box.Add(rect.translated(child->position()));
                continue;
            }
            QTransform toParent;
            state->itemToParentTransform(toParent);
            // A perspective may fold the far side over; nothing is left out then.
            if (toParent.type() == QTransform::TxProject) {
                return Box::Everywhere();
            }
            box.Add(toParent.mapRect(rect));
        }
        if (!std::isfinite(box.left) && !box.IsEmpty()) {
            return Box::Everywhere();
        }
        return box;
    }

    /// Items that have gone leave their records behind.
    void SweepIfGrown() { SweepGoneIfGrown(records, sweepAt); }

    QPointer<QQuickWindow> window;
    QHash<const QQuickItem*, Record> records;
    qsizetype sweepAt = MinimumSweep;
};

const QList<SubtreeBounds::Child>* SubtreeBounds::ChildrenOf(QQuickItem* item,
                                                             const QList<QQuickItem*>& order) {
    const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    if (!window || state->window != window || order.isEmpty() || !state->effectiveVisible) {
        return nullptr;
    }
    Of(item);
    auto record = records.find(item);
    if (record->childrenKnown && record->order.isSharedWith(order)) {
        return &record->children;
    }
    QList<Child> children;
    children.reserve(order.size());
    for (QQuickItem* child : order) {
        const QQuickItemPrivate* childState = QQuickItemPrivate::get(child);
        Box box = Box::Everywhere();
        if (childState->transforms.isEmpty() && childState->scale() == 1 && childState->rotation() == 0) {
            Box own;
            if (childState->childItems.isEmpty()) {
                const QRectF rect = child->boundingRect();
                if (rect.width() > 0 && rect.height() > 0) {
                    own.Add(rect);
                }
            } else {
                own = Of(child);
            }
            const QPointF at = child->position();
            box = {own.left + at.x(), own.top + at.y(), own.right + at.x(), own.bottom + at.y()};
            const bool finite = std::isfinite(box.left) && std::isfinite(box.top) &&
                                std::isfinite(box.right) && std::isfinite(box.bottom);
            if (!finite && !own.IsEmpty()) {
                box = Box::Everywhere();
            }
        }
        children.append(
            {.item = child, .box = box, .shown = childState->explicitVisible, .behind = childState->z() < 0});
    }
    // Working out the children's boxes may have grown the table.
    record = records.find(item);
    record->children = std::move(children);
    record->order = order;
    record->childrenKnown = true;
    return &record->children;
}

bool IsSeenRectangle(const QQuickRectangle* rectangle) {
    // A gradient is seen whatever the colour under it.
    return rectangle && IRaycastTarget::IsSeen(
                            rectangle, rectangle->gradient().isQObject() ? Qt::white : rectangle->color());
}

bool StopsPointer(const Parts& parts) {
    if (parts.raycastTarget) {
        return parts.raycastTarget->IsRaycastTarget();
    }
    return IsSeenRectangle(parts.rectangle) || parts.HasReceiver() || parts.takesQtInput;
}

bool LetsPointerIn(const QQuickItem* item, const Parts& parts) {
    const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    const CanvasGroup* const group = parts.EnabledGroup();
    return state->explicitVisible && state->explicitEnable &&
           (!parts.canvas || parts.canvas->CanvasEnabled()) && (!group || group->BlocksRaycasts());
}

/// Whether a child is left out of its parent's hit test.
bool StandsApart(const QQuickItem* item, const Parts& parts) {
    const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    const bool drawnElsewhere = state->extra.isAllocated() && state->extra->hideRefCount > 0 &&
                                !(state->extra->layer && state->extra->layer->enabled());
    return (parts.canvas && parts.canvas->Offscreen()) ||
           (parts.raycaster && !parts.raycaster->IsEnabled()) || drawnElsewhere || parts.inSpace;
}

/// How much of what lies under the point a walk finds.
enum class Reach {
    Everything,
    /// Only the first hit. Behind it the walk enters only the items on the way to a raycaster's surface: the
    /// raycasters are asked as in a whole walk, since one may move the point of a drag or keep a gesture's
    /// state, but nothing flat behind the first hit can change what the pointer lands on.
    Front,
};

/// One walk through a tree of items, from front to back.
class Walk {
public:
    /// Without an event, no raycasters are asked.
    explicit Walk(PointerEventData* event, Reach reach = Reach::Everything) : event(event), reach(reach) {
        bounds.TakeChanges();
        if (!event) {
            return;
        }
        for (const Ref<Raycaster>& raycaster : Raycaster::Registered()) {
            if (raycaster) {
                raycasters.push_back({raycaster->Surface(), raycaster});
            }
        }
        if (reach == Reach::Front) {
            // Raycasters often share a surface, a camera's view, whose way up is climbed once.
            std::vector<const QQuickItem*> surfaces;
            for (const auto& [surface, raycaster] : raycasters) {
                if (std::ranges::find(surfaces, surface) == surfaces.end()) {
                    surfaces.push_back(surface);
                }
            }
            for (const QQuickItem* surface : surfaces) {
                for (const QQuickItem* item = surface; item; item = item->parentItem()) {
                    towardsRaycasters.push_back(item);
                }
            }
            std::ranges::sort(towardsRaycasters);
        }
    }

    void Visit(QQuickItem* item, QPointF point) { Visit(item, records.Of(item), point); }

    void AskRaycasters(const QQuickItem* surface) {
        for (const auto& [raycasterSurface, raycaster] : raycasters) {
            if (raycasterSurface == surface && raycaster) {
                Ask(*raycaster);
            }
        }
    }

    RaycastResults results;

private:
    void Visit(QQuickItem* item, const Parts& parts, QPointF point) {
        const bool inside = Rect(item->boundingRect()).Contains(Vector2(point));
        if (!LetsPointerIn(item, parts) || (item->clip() && !inside)) {
            return;
        }
        const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
        const QList<QQuickItem*> children = state->paintOrderChildItems();
        if (const QList<SubtreeBounds::Child>* kept = bounds.ChildrenOf(item, children)) {
            // A copy: a walk started by what is asked on the way may make the record's list anew.
            VisitKept(item, QList(*kept), inside, point);
            return;
        }
        // Qt keeps the children in their own order when none of them has a z of its own, and then none lies
        // behind the item. Looking up each child's z costs the walk more than anything else it does.
        const bool noneBehind = state->sortedChildItems == &state->childItems;
        auto child = children.rbegin();
        for (; child != children.rend() && (noneBehind || QQuickItemPrivate::get(*child)->z() >= 0);
             ++child) {
            VisitChild(*child, point);
        }
        if (inside) {
            MeetItem(item);
        }
        for (; child != children.rend(); ++child) {
            VisitChild(*child, point);
        }
    }

    /// The item itself, between the children in front of it and those behind, where the point lies on it: the
    /// raycasters that it holds, then the item, if it stops the pointer.
    void MeetItem(QQuickItem* item) {
        AskRaycasters(item);
        // The walk inside may have renewed the item's record, so it is asked for again.
        if (!FrontFound() && StopsPointer(records.Of(item))) {
            results.push_back({.object = SceneObject::Of(item)});
        }
    }

    /// As `Visit` does, with the children as their parent's record keeps them: a child that is hidden, or
    /// whose box the point misses, is passed over without a look at the child.
    void VisitKept(QQuickItem* item, const QList<SubtreeBounds::Child>& children, bool inside,
                   QPointF point) {
        auto child = children.rbegin();
        for (; child != children.rend() && !child->behind; ++child) {
            VisitKeptChild(*child, point);
        }
        if (inside) {
            MeetItem(item);
        }
        for (; child != children.rend(); ++child) {
            VisitKeptChild(*child, point);
        }
    }

    void VisitKeptChild(const SubtreeBounds::Child& child, QPointF pointInParent) {
        if (FrontFound() && !LeadsToRaycaster(child.item)) {
            return;
        }
        if (child.shown && child.MayHold(pointInParent)) {
            VisitChild(child.item, pointInParent);
        }
    }

    void VisitChild(QQuickItem* child, QPointF pointInParent) {
        // Asked first, since it needs nothing of the child itself.
        if (FrontFound() && !LeadsToRaycaster(child)) {
            return;
        }
        const QQuickItemPrivate* state = QQuickItemPrivate::get(child);
        if (!state->explicitVisible) {
            return;
        }
        QPointF point;
        // Most items are only moved: the point moves back by their position, without a matrix to invert.
        if (state->transforms.isEmpty() && state->scale() == 1 && state->rotation() == 0) {
            point = pointInParent - child->position();
        } else {
            QTransform toParent;
            state->itemToParentTransform(toParent);
            if (!toParent.isInvertible()) {
                return;
            }
            point = toParent.inverted().map(pointInParent);
        }
        // An item that the point misses, with all under it, takes nothing, and no raycaster is asked in it.
        if (!bounds.MayHold(child, point)) {
            return;
        }
        const Parts& parts = records.Of(child);
        if (!StandsApart(child, parts)) {
            Visit(child, parts, point);
        }
    }

    bool FrontFound() const { return reach == Reach::Front && !results.empty(); }

    bool LeadsToRaycaster(const QQuickItem* item) const {
        return std::ranges::binary_search(towardsRaycasters, item);
    }

    /// Each raycaster starts from the screen position. It may move the event when nothing lies in front of
    /// it.
    void Ask(Raycaster& raycaster) {
        PointerEventData probe = *event;
        probe.position = screenPoint;
        const bool inFront = results.empty() || (event->dragging && event->position == screenPoint);
        Guarded([&] { raycaster.Raycast(probe, results); });
        if (inFront && probe.position != screenPoint) {
            event->position = probe.position;
        }
    }

    PartsOnRecord& records = PartsOnRecord::Instance();
    SubtreeBounds& bounds = SubtreeBounds::Instance();
    PointerEventData* event;
    Vector2 screenPoint = event ? event->position : Vector2();
    Reach reach;
    /// Each raycaster beside the item that it is asked at, which the walk meets many times.
    std::vector<std::pair<const QQuickItem*, Ref<Raycaster>>> raycasters;
    /// The surfaces of the raycasters and every item that holds one, in order of address.
    std::vector<const QQuickItem*> towardsRaycasters;
};

RaycastResults WalkStage(PointerEventData& event, Reach reach) {
    LayoutRebuilder::ForceRebuildAll();
    Walk walk(&event, reach);
    walk.Visit(Engine::Stage(), ScreenSpace::ToItem(Engine::Stage(), event.position));
    walk.AskRaycasters(nullptr);
    return std::move(walk.results);
}

} // namespace

RaycastResults All(PointerEventData& event) {
    return WalkStage(event, Reach::Everything);
}

RaycastResults All(Vector2 screenPoint) {
    PointerEventData event{.position = screenPoint};
    return All(event);
}

RaycastResult Front(PointerEventData& event) {
    const RaycastResults results = WalkStage(event, Reach::Front);
    return results.empty() ? RaycastResult() : results.front();
}

Ref<SceneObject> Topmost(Vector2 screenPoint) {
    PointerEventData event{.position = screenPoint};
    return Front(event).object;
}

RaycastResults Within(QQuickItem* root, Vector2 screenPoint) {
    Walk walk(nullptr);
    walk.Visit(root, ScreenSpace::ToItem(root, screenPoint));
    return std::move(walk.results);
}

const std::vector<std::pair<QPointer<QObject>, const Behaviour*>>& ReceiversByClass(QQuickItem* item) {
    return PartsOnRecord::Instance().Of(item).receivers;
}

bool UsesQtInput(const Ref<SceneObject>& object) {
    for (const QQuickItem* item = object ? object->Item() : nullptr; item; item = item->parentItem()) {
        if (IsQtInputItem(item)) {
            return true;
        }
    }
    return false;
}

} // namespace Vexlin::HitTest

namespace Vexlin {

bool IRaycastTarget::IsSeen(const QQuickItem* item, const QColor& color) {
    if (color.alpha() == 0) {
        return false;
    }
    for (const QQuickItem* holder = item; holder; holder = holder->parentItem()) {
        if (holder->opacity() == 0) {
            return false;
        }
    }
    return true;
}

} // namespace Vexlin
