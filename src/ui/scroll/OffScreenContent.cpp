#include "ui/scroll/OffScreenContent.h"

#include "engine/geometry/LayoutRebuilder.h"
#include "ui/scrolltools/ScrollPorts.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace Vexlin {
namespace {

/// How far beyond the window's edges an item still counts as near, as a share of the window's height.
constexpr double ScreenMargin = 0.25;

} // namespace

bool OffScreenContent::MayWait() {
    const bool guiding = ScrollPorts::GuideInProgress && ScrollPorts::GuideInProgress();
    return !guiding && !QAccessible::isActive();
}

bool OffScreenContent::NearScreen(QQuickItem* item) {
    const QRectF place = LayoutRebuilder::PlaceInWindow(item);
    const QQuickWindow* window = item->window();
    if (!window || place.isEmpty()) {
        return true;
    }
    const double margin = window->height() * ScreenMargin;
    return place.intersects(QRectF(0, -margin, window->width(), window->height() + 2 * margin));
}

bool OffScreenContent::BelowReach(QQuickItem* item) {
    if (NearScreen(item)) {
        return false;
    }
    const QRectF place = LayoutRebuilder::PlaceInWindow(item);
    return place.top() > item->window()->height() * (1 + ScreenMargin);
}

} // namespace Vexlin
