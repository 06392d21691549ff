#include "ui/layout/panels/LayoutPanel.h"

#include <cmath>

namespace Vexlin {
namespace {

/// Smaller differences are left alone, so that a panel at rest writes nothing.
constexpr float FollowTolerance = 0.02F;

bool Differs(float own, float followed) {
    return std::abs(own - followed) >= FollowTolerance;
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
    const auto [followed, current] = RectTransform::Positions(*panelRT, *own);
    if (Differs(current.x, followed.x) || Differs(current.y, followed.y)) {
        own->SetPosition(followed);
    }
}

void LayoutPanel::LateUpdate() {
    if (cachedPanel) {
        RefreshPanelTransform(cachedPanel);
    }
}

} // namespace Vexlin
