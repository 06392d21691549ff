/*
 * Switches the overlay's canvas and its panel on and off together.
 */
#include "ui/layout/overlay/OverlayUiManager.h"

#include "engine/geometry/Canvas.h"
#include "ui/layout/overlay/OverlayUiPanel.h"

namespace Vexlin {

void OverlayUiManager::Awake() {
    MonoBehaviourSingleton::Awake();
    // The app starts with the overlay hidden.
    Close();
}

void OverlayUiManager::Show(const OverlayUiPanelData& data) {
    canvas->SetCanvasEnabled(true);
    if (panel) {
        panel->Show(data);
    }
}

void OverlayUiManager::Close() {
    canvas->SetCanvasEnabled(false);
    // At Awake the panel has nothing lifted, so this only hides it and resets empty state.
    if (panel) {
        panel->Close();
    }
}

} // namespace Vexlin
