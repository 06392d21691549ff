#include "ui/layout/panels/LayoutPanel.h"

#include "engine/geometry/ScreenSpace.h"

#include <QQuickItem>
#include <cmath>

namespace Vexlin {
namespace {

/// Smaller differences are left alone, so that a panel at rest writes nothing.
constexpr float FollowTolerance = 0.02F;

bool Differs(float own, float followed) {
    return std::abs(own - followed) >= FollowTolerance;
}

bool Differs(Vector2 own, Vector2 followed) {
    return Differs(own.x, followed.x) || Differs(own.y, followed.y);
}

/// The rectangle's pivot in its item's own coordinates (origin top left, y down).
QPointF PivotInItem(const RectTransform& rect) {
    const Vector2 pivot = rect.Pivot();
    return {rect.Item()->width() * pivot.x, rect.Item()->height() * (1 - pivot.y)};
}

} // namespace

Ref<RectTransform> LayoutPanel::GetRectTransform() const {
    if (!rt) {
        rt = RectTransform::Of(Object());
    }
    return rt;
}

void LayoutPanel::RefreshPanelSize(const Ref<RectTransform>& panelRT) {
    if (!panelRT) {
        return;
    }
    if (panelRT != cachedPanel) {
        cachedPanel = panelRT;
        const Ref<RectTransform> own = GetRectTransform();
        own->SetAnchors(panelRT->AnchorMin(), panelRT->AnchorMax());
        own->SetPivot(panelRT->Pivot());
    }
    RefreshPanelTransform(cachedPanel);
}

void LayoutPanel::RefreshPanelTransform(const Ref<RectTransform>& panelRT) {
    if (!panelRT) {
        return;
    }
    const Ref<RectTransform> own = GetRectTransform();
    if (!Vector2::Approximately(own->LocalScale(), panelRT->LocalScale())) {
        own->SetLocalScale(panelRT->LocalScale());
    }
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        if (Differs(own->Size()[axis], panelRT->Size()[axis])) {
            own->SetSize(axis, panelRT->Size()[axis]);
        }
    }
    // Where the panel stands includes its own transforms, such as the offset of a screen's transition, which
    // no move undoes: placed where it follows, but held off it, it would be placed there again every frame.
    const ScreenSpace::PlacedPoints points =
        ScreenSpace::FromItemsPlaced(panelRT->Item(), PivotInItem(*panelRT), own->Item(), PivotInItem(*own));
    if (Differs(points.second, points.first) && Differs(points.secondPlaced, points.first)) {
        own->SetPosition(points.first);
    }
}

void LayoutPanel::LateUpdate() {
    if (cachedPanel) {
        RefreshPanelTransform(cachedPanel);
    }
}

} // namespace Vexlin
