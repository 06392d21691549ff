#pragma once

#include "ui/layout/data/LayoutModes.h"
#include "ui/layout/panels/LayoutPanel.h"

namespace Vexlin {

/// Lays its object over one fixed panel of the layout template.
class LayoutTemplatePanel : public LayoutPanel {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;

private:
    AUTHORED(Vexlin::LayoutModes::PanelType, panelType, PanelType::Bottom);
};

/// Lays its object over a given rectangle, or over the middle panel when it has none. Popups and trays that
/// cover the screen's content use it.
class FloatingLayoutTemplatePanel : public LayoutPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null follows the middle panel, and hears of its changes; a rectangle is followed frame by frame.
    void SetTarget(const Ref<RectTransform>& newTarget);

    void RefreshPanelTransform(const Ref<RectTransform>& panelRT) override;

protected:
    void Awake() override;
    void Start() override { SetTarget(target); }
    void OnDestroy() override;

private:
    void StopFollowingMiddle();

    AUTHORED_REF(RectTransform, target);
    /// False keeps the panel's own height instead of the followed one.
    AUTHORED(bool, trackTop, true);

    float initialTop = 0;
    bool followsMiddle = false;
};

} // namespace Vexlin
