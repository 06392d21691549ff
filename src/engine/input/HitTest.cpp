#include "engine/input/HitTest.h"

#include "engine/geometry/Canvas.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/ScreenSpace.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Raycaster.h"
#include "engine/objects/Engine.h"
#include "engine/objects/SafeCast.h"
#include "engine/space/Transform.h"

#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickmousearea_p.h>
#include <private/qquickrectangle_p.h>

namespace Vexlin::HitTest {
namespace {

bool IsQtInputItem(const QQuickItem* item) {
    const QMetaObject* type = item->metaObject();
    // The web view's module is loaded only with the first page, so only its name is known here.
    return type->inherits(&QQuickMouseArea::staticMetaObject) ||
           type->inherits(&QQuickFlickable::staticMetaObject) || item->inherits("QQuickWebEngineView");
}

bool IsSeenRectangle(QQuickItem* item) {
    const auto* rectangle = qobject_cast<QQuickRectangle*>(item);
    if (!rectangle || (rectangle->color().alpha() == 0 && !rectangle->gradient().isQObject())) {
        return false;
    }
    for (; item; item = item->parentItem()) {
        if (item->opacity() == 0) {
            return false;
        }
    }
    return true;
}

bool StopsPointer(QQuickItem* item) {
    if (const auto* target = SafeCast<IRaycastTarget>(item)) {
        return target->IsRaycastTarget();
    }
    return IsSeenRectangle(item) || PointerEvents::HasReceiverOn(item) || IsQtInputItem(item);
}

/// What the walk asks of an item and its components, found in one pass over its children: the walk meets
/// every item of the window at every move of the pointer.
struct Parts {
    explicit Parts(const QQuickItem* item) : canvas(qobject_cast<const Canvas*>(item)) {
        for (QObject* child : item->children()) {
            // A component is never an item.
            if (child->isQuickItemType()) {
                continue;
            }
            // One climb of the type's ancestry answers all three questions.
            for (const QMetaObject* type = child->metaObject(); type; type = type->superClass()) {
                if (type == &CanvasGroup::staticMetaObject) {
                    group = group ? group : static_cast<const CanvasGroup*>(child);
                    break;
                }
                if (type == &GraphicRaycaster::staticMetaObject) {
                    raycaster = raycaster ? raycaster : static_cast<const GraphicRaycaster*>(child);
                    break;
                }
                if (type == &Transform::staticMetaObject) {
                    inSpace = true;
                    break;
                }
            }
        }
        if (group && !group->IsEnabled()) {
            group = nullptr;
        }
    }

    const Canvas* canvas;
    /// The item's first canvas group, while it is enabled.
    const CanvasGroup* group = nullptr;
    /// The item's first graphic raycaster.
    const GraphicRaycaster* raycaster = nullptr;
    /// An object in space is placed by its transform, not by its item, and the pointer reaches it through
    /// the raycasters of the cameras that draw it.
    bool inSpace = false;
};

bool LetsPointerIn(const QQuickItem* item, const Parts& parts) {
    const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    return state->explicitVisible && state->explicitEnable &&
           (!parts.canvas || parts.canvas->CanvasEnabled()) &&
           (!parts.group || parts.group->BlocksRaycasts());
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
        if (!event) {
            return;
        }
        for (const Ref<Raycaster>& raycaster : Raycaster::Registered()) {
            if (raycaster) {
                raycasters.push_back({raycaster->Surface(), raycaster});
            }
        }
        if (reach == Reach::Front) {
            for (const auto& [surface, raycaster] : raycasters) {
                for (const QQuickItem* item = surface; item; item = item->parentItem()) {
                    towardsRaycasters.push_back(item);
                }
            }
            std::ranges::sort(towardsRaycasters);
        }
    }

    void Visit(QQuickItem* item, QPointF point) { Visit(item, Parts(item), point); }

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
        const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
        auto child = children.rbegin();
        for (; child != children.rend() && QQuickItemPrivate::get(*child)->z() >= 0; ++child) {
            VisitChild(*child, point);
        }
        if (inside) {
            AskRaycasters(item);
        }
        if (inside && !FrontFound() && StopsPointer(item)) {
            results.push_back({.object = SceneObject::Of(item)});
        }
        for (; child != children.rend(); ++child) {
            VisitChild(*child, point);
        }
    }

    void VisitChild(QQuickItem* child, QPointF pointInParent) {
        const QQuickItemPrivate* state = QQuickItemPrivate::get(child);
        if (!state->explicitVisible || (FrontFound() && !LeadsToRaycaster(child))) {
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
        // An item without children that the point misses takes nothing, and no raycaster is asked at it.
        if (state->childItems.isEmpty() && !Rect(child->boundingRect()).Contains(Vector2(point))) {
            return;
        }
        const Parts parts(child);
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

bool UsesQtInput(const Ref<SceneObject>& object) {
    for (const QQuickItem* item = object ? object->Item() : nullptr; item; item = item->parentItem()) {
        if (IsQtInputItem(item)) {
            return true;
        }
    }
    return false;
}

} // namespace Vexlin::HitTest
