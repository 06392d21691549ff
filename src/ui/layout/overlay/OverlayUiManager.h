#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "ui/layout/overlay/OverlayUiPanelData.h"

namespace Vexlin {

class Canvas;
class OverlayUiPanel;

/// The way to lift an item above the interface with buttons beside it, as a card in a list is when tapped.
class OverlayUiManager : public MonoBehaviourSingleton<OverlayUiManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const OverlayUiPanelData& data);
    void Close();

protected:
    void Awake() override;

private:
    AUTHORED_EXPECTED(OverlayUiPanel, panel);
    AUTHORED_REQUIRED(Canvas, canvas);
};

} // namespace Vexlin
