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

#include <private/qquickitem_p.h>
#include <private/qquickrectangle_p.h>

namespace Vexlin::HitTest {
namespace {

bool IsQtInputItem(const QQuickItem* item) {
    constexpr std::array classes{"QQuickWebEngineView", "QQuickMouseArea", "QQuickFlickable"};
    return std::ranges::any_of(classes, [item](const char* name) { return item->inherits(name); });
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
    return IsSeenRectangle(item) || !PointerEvents::ReceiversOn(item).empty() || IsQtInputItem(item);
}

bool LetsPointerIn(QQuickItem* item) {
    const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    const auto* canvas = qobject_cast<Canvas*>(item);
    const CanvasGroup* group = CanvasGroup::On(item);
    return state->explicitVisible && state->explicitEnable && (!canvas || canvas->CanvasEnabled()) &&
           (!group || group->BlocksRaycasts());
}

/// Whether a child is left out of its parent's hit test.
bool StandsApart(QQuickItem* item) {
    const auto* canvas = qobject_cast<Canvas*>(item);
    const auto* raycaster = item->findChild<GraphicRaycaster*>(QString(), Qt::FindDirectChildrenOnly);
    const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    const bool drawnElsewhere = state->extra.isAllocated() && state->extra->hideRefCount > 0 &&
                                !(state->extra->layer && state->extra->layer->enabled());
    return (canvas && canvas->Offscreen()) || (raycaster && !raycaster->IsEnabled()) || drawnElsewhere;
}

/// One walk through a tree of items, from front to back.
class Walk {
public:
    /// Without an event, no raycasters are asked.
    explicit Walk(PointerEventData* event) : event(event) {
        if (event) {
            raycasters = Raycaster::Registered();
        }
    }

    void Visit(QQuickItem* item, QPointF point) {
        const bool inside = Rect(item->boundingRect()).Contains(Vector2(point));
        if (!LetsPointerIn(item) || (item->clip() && !inside)) {
            return;
        }
        const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
        auto child = children.rbegin();
        for (; child != children.rend() && (*child)->z() >= 0; ++child) {
            VisitChild(*child, point);
        }
        if (inside) {
            AskRaycasters(item);
        }
        if (inside && StopsPointer(item)) {
            results.push_back({.object = SceneObject::Of(item)});
        }
        for (; child != children.rend(); ++child) {
            VisitChild(*child, point);
        }
    }

    void AskRaycasters(const QQuickItem* surface) {
        for (const Ref<Raycaster>& raycaster : raycasters) {
            if (raycaster && raycaster->Surface() == surface) {
                Ask(*raycaster);
            }
        }
    }

    RaycastResults results;

private:
    void VisitChild(QQuickItem* child, QPointF pointInParent) {
        if (!QQuickItemPrivate::get(child)->explicitVisible || StandsApart(child)) {
            return;
        }
        QTransform toParent;
        QQuickItemPrivate::get(child)->itemToParentTransform(toParent);
        if (toParent.isInvertible()) {
            Visit(child, toParent.inverted().map(pointInParent));
        }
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
    std::vector<Ref<Raycaster>> raycasters;
};

} // namespace

RaycastResults All(PointerEventData& event) {
    LayoutRebuilder::ForceRebuildAll();
    Walk walk(&event);
    walk.Visit(Engine::Stage(), ScreenSpace::ToItem(Engine::Stage(), event.position));
    walk.AskRaycasters(nullptr);
    return std::move(walk.results);
}

RaycastResults All(Vector2 screenPoint) {
    PointerEventData event{.position = screenPoint};
    return All(event);
}

Ref<SceneObject> Topmost(Vector2 screenPoint) {
    const RaycastResults results = All(screenPoint);
    return results.empty() ? nullptr : results.front().object;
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
