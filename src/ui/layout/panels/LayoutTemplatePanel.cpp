/*
 * Keeps panels fitted to the layout template's windows. Registration names RefreshPanelSize as the
 * handler and returns the window's rectangle, which goes straight to the same method, so the first
 * fit does not wait for a resize. The floating kind swaps between a given rectangle and the middle
 * window, and followsMiddle records whether a registration is there to undo.
 */
#include "ui/layout/panels/LayoutTemplatePanel.h"

#include "ui/layout/LayoutTemplate.h"

namespace Vexlin {

void LayoutTemplatePanel::Start() {
    if (const Ref<LayoutTemplate> layout = LayoutTemplate::Instance()) {
        RefreshPanelSize(
            layout->RegisterForPanelResize(panelType, this, &LayoutTemplatePanel::RefreshPanelSize));
    }
}

void FloatingLayoutTemplatePanel::Awake() {
    // Read before Start's first fit can overwrite the height. A size delta of 300 is kept as -300
    // and negated back to 300 when trackTop is false, which puts the anchored position at 150.
    initialTop = -GetRectTransform()->SizeDelta().y;
}

void FloatingLayoutTemplatePanel::SetTarget(const Ref<RectTransform>& newTarget) {
    target = newTarget;
    Ref<RectTransform> followed = newTarget;
    const Ref<LayoutTemplate> layout = LayoutTemplate::Instance();
    if (followed) {
        StopFollowingMiddle();
    } else if (layout) {
        // One registration at most, however often the target is cleared.
        StopFollowingMiddle();
        followed = layout->RegisterForPanelResize(PanelType::Middle, this,
                                                  &FloatingLayoutTemplatePanel::RefreshPanelSize);
        followsMiddle = true;
    }
    RefreshPanelSize(followed);
}

void FloatingLayoutTemplatePanel::RefreshPanelTransform(const Ref<RectTransform>& panelRT) {
    LayoutPanel::RefreshPanelTransform(panelRT);
    if (!panelRT) {
        return;
    }
    const Ref<RectTransform> own = GetRectTransform();
    own->SetOffsetMin({own->OffsetMin().x, 0});
    own->SetAnchorMin({own->AnchorMin().x, 0});
    own->SetAnchorMax({0, own->AnchorMax().y});
    if (!trackTop) {
        const float ownHeight = -initialTop;
        own->SetAnchoredPosition(Axis::Vertical, ownHeight / 2);
        own->SetSizeDelta(Axis::Vertical, ownHeight);
    }
}

void FloatingLayoutTemplatePanel::OnDestroy() {
    StopFollowingMiddle();
}

void FloatingLayoutTemplatePanel::StopFollowingMiddle() {
    const Ref<LayoutTemplate> layout = LayoutTemplate::Instance();
    // The flag is cleared even when the template is already gone, so a second call does nothing.
    if (std::exchange(followsMiddle, false) && layout) {
        layout->DeregisterForPanelResize(PanelType::Middle, this,
                                         &FloatingLayoutTemplatePanel::RefreshPanelSize);
    }
}

} // namespace Vexlin
