#include "engine/geometry/Canvas.h"

#include "engine/geometry/ScreenSpace.h"

#include <private/qquickitem_p.h>

#include <algorithm>
#include <vector>

namespace Vexlin {
namespace {

/// The off-screen canvases that exist, which are few: walks up the item tree look every item up here, as
/// casting each one would cost more than the rest of the walk.
std::vector<const QQuickItem*>& OffscreenCanvases() {
    static std::vector<const QQuickItem*> canvases;
    return canvases;
}

} // namespace

Canvas::Canvas(QQuickItem* parent) : UiElement(parent) {
    connect(this, &Canvas::sortOrderChanged, this, &Canvas::ApplySortOrder);
    connect(this, &Canvas::canvasEnabledChanged, this, &Canvas::ApplyEnabled);
    connect(this, &Canvas::offscreenChanged, this, &Canvas::ApplyEnabled);
    connect(this, &Canvas::offscreenChanged, this, &Canvas::ApplyOffscreen);
}

Canvas::~Canvas() {
    std::erase(OffscreenCanvases(), this);
}

bool Canvas::IsOffscreenCanvas(const QQuickItem* item) {
    const std::vector<const QQuickItem*>& canvases = OffscreenCanvases();
    return !canvases.empty() && std::ranges::find(canvases, item) != canvases.end();
}

Canvas* Canvas::Around(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (auto* canvas = qobject_cast<Canvas*>(item)) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsShown(QQuickItem* item) {
    const Canvas* canvas = Around(item);
    return !canvas || (canvas->CanvasEnabled() && IsShown(canvas->parentItem()));
}

void Canvas::componentComplete() {
    UiElement::componentComplete();
    if (!widthValid() && !heightValid() && !QQuickItemPrivate::get(this)->_anchors) {
        GetRectTransform()->Stretch();
    }
    ApplySortOrder();
}

void Canvas::itemChange(ItemChange change, const ItemChangeData& data) {
    UiElement::itemChange(change, data);
    if (change == ItemSceneChange && data.window && isComponentComplete()) {
        ApplySortOrder();
    }
}

void Canvas::ApplySortOrder() {
    setZ(SortOrder());
    if (SortOrder() == 0 || Offscreen() || Around(parentItem()) || !window()) {
        return;
    }
    // Qt sorts siblings only, so the scene's root takes the order of its canvas.
    const QQuickItem* screen = ScreenSpace::RootOf(this);
    for (QQuickItem* item = this; item != screen; item = item->parentItem()) {
        item->setZ(SortOrder());
    }
}

void Canvas::ApplyEnabled() {
    QQuickItemPrivate::get(this)->setCulled(!CanvasEnabled() || Offscreen());
}

void Canvas::ApplyOffscreen() {
    std::erase(OffscreenCanvases(), this);
    if (Offscreen()) {
        OffscreenCanvases().push_back(this);
    }
}

} // namespace Vexlin
