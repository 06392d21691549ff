#include "engine/geometry/Canvas.h"

#include "engine/geometry/ScreenSpace.h"

#include <private/qquickitem_p.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace Vexlin {
namespace {

/// The off-screen canvases that exist, which are few: walks up the item tree look every item up here, as
/// casting each one would cost more than the rest of the walk.
std::vector<const QQuickItem*>& OffscreenCanvases() {
    static std::vector<const QQuickItem*> canvases;
    return canvases;
}

std::vector<Canvas*>& AllCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

/// The orders between which outermost canvases are held from drawing, both left out.
std::optional<std::pair<int, int>> heldOrders;

} // namespace

Canvas::Canvas(QQuickItem* parent) : UiElement(parent) {
    AllCanvases().push_back(this);
    connect(this, &Canvas::sortOrderChanged, this, &Canvas::ApplySortOrder);
    connect(this, &Canvas::sortOrderChanged, this, &Canvas::ApplyHold);
    connect(this, &Canvas::canvasEnabledChanged, this, &Canvas::ApplyEnabled);
    connect(this, &Canvas::offscreenChanged, this, &Canvas::ApplyEnabled);
    connect(this, &Canvas::offscreenChanged, this, &Canvas::ApplyOffscreen);
}

Canvas::~Canvas() {
    std::erase(OffscreenCanvases(), this);
    std::erase(AllCanvases(), this);
}

void Canvas::HoldDrawingBetween(int above, int below) {
    heldOrders = {above, below};
    for (Canvas* canvas : AllCanvases()) {
        canvas->ApplyHold();
    }
}

void Canvas::ReleaseDrawing() {
    heldOrders.reset();
    for (Canvas* canvas : AllCanvases()) {
        canvas->ApplyHold();
    }
}

bool Canvas::HoldsDrawing() {
    return heldOrders.has_value();
}

bool Canvas::IsHeld() const {
    return heldOrders && SortOrder() > heldOrders->first && SortOrder() < heldOrders->second &&
           !Offscreen() && parentItem() && !Around(parentItem());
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
    return !canvas || (canvas->CanvasEnabled() && !canvas->held && IsShown(canvas->parentItem()));
}

void Canvas::componentComplete() {
    UiElement::componentComplete();
    if (!widthValid() && !heightValid() && !QQuickItemPrivate::get(this)->_anchors) {
        GetRectTransform()->Stretch();
    }
    ApplySortOrder();
    ApplyHold();
}

void Canvas::itemChange(ItemChange change, const ItemChangeData& data) {
    UiElement::itemChange(change, data);
    if (change == ItemSceneChange && data.window && isComponentComplete()) {
        ApplySortOrder();
    }
    if (change == ItemParentHasChanged && isComponentComplete()) {
        ApplyHold();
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
    held = IsHeld();
    QQuickItemPrivate::get(this)->setCulled(!CanvasEnabled() || Offscreen() || held);
}

void Canvas::ApplyHold() {
    // A canvas that the hold leaves as it was is left alone: a scroll view may have culled it.
    if (held != IsHeld()) {
        ApplyEnabled();
    }
}

void Canvas::ApplyOffscreen() {
    std::erase(OffscreenCanvases(), this);
    if (Offscreen()) {
        OffscreenCanvases().push_back(this);
    }
}

} // namespace Vexlin
