/*
 * Keeps at most one tooltip open by hiding all panels before it shows the next, and records in
 * mode which kind was asked for. It also finds scene tooltips by name in a table built from the
 * children of one root, and moves the tooltip canvas between two sort orders.
 */
#include "ui/popups/tooltips/TooltipManager.h"

#include "engine/geometry/Canvas.h"
#include "ui/popups/tooltips/FullScreenTooltipPanel.h"
#include "ui/popups/tooltips/TooltipBlueprint.h"
#include "ui/popups/tooltips/TrackerTooltipPanel.h"

namespace Vexlin {

void TooltipManager::ShowFullScreenTooltip(const TooltipData& data, TooltipDisplaySettings* displaySettings,
                                           const QString& title) {
    // Must come before the mode is set, because HideTooltips resets it to None. Calling it rather
    // than OnHideTooltips means that replacing a tooltip does not raise OnHide.
    HideTooltips();
    mode = Mode::FullScreen;
    fullScreenTooltipPanel->Show(data, displaySettings ? displaySettings : FullScreenDisplaySettings(), title,
                                 {}, false);
}

void TooltipManager::ShowTrackerTooltip(const TooltipData& data, TooltipDisplaySettings* displaySettings,
                                        TrackerTooltipData* trackedData) {
    HideTooltips();
    mode = Mode::Tracked;
    if (trackerTooltipPanel) {
        trackerTooltipPanel->Show(data, displaySettings, trackedData);
    }
}

void TooltipManager::ShowGuideTooltip(const TooltipData& data, TooltipDisplaySettings* displaySettings,
                                      const QString& title, const QString& subtitle, bool hasPrefab) {
    HideTooltips();
    mode = Mode::Guide;
    if (guideTooltipPanel) {
        guideTooltipPanel->Show(data, displaySettings, title, subtitle, hasPrefab);
    }
}

void TooltipManager::HideTooltips() {
    fullScreenTooltipPanel->Hide();
    if (trackerTooltipPanel) {
        trackerTooltipPanel->Hide();
    }
    if (guideTooltipPanel) {
        guideTooltipPanel->Hide();
    }
    mode = Mode::None;
}

// Hides first and raises afterwards, so listeners see the mode None and may show another tooltip
// from their handler without it being hidden again here.
void TooltipManager::OnHideTooltips() {
    HideTooltips();
    OnHide.Raise();
}

Ref<TooltipBlueprint> TooltipManager::SceneTooltip(const QString& sceneName) {
    // An unknown name gives a null reference.
    return SceneTooltipLookup().value(sceneName);
}

// Built once, on the first call, from the direct children of the root; children added or renamed
// later are not picked up. If two share a name, the last one is kept.
const QHash<QString, Ref<TooltipBlueprint>>& TooltipManager::SceneTooltipLookup() {
    if (!sceneTooltipLookup) {
        sceneTooltipLookup.emplace();
        for (const Ref<SceneObject>& child : sceneTooltipRoot->Children()) {
            sceneTooltipLookup->insert(child->Name(), child->GetComponent<TooltipBlueprint>());
        }
    }
    return *sceneTooltipLookup;
}

void TooltipManager::SetTooltipCameraDepthToMax(bool toMax) {
    // With the default values the order is 100 when raised and 96 otherwise.
    tooltipCamera->SetSortOrder(toMax ? maxCameraDepth : cameraDepth);
}

void TooltipManager::Awake() {
    MonoBehaviourSingleton::Awake();
    // Starts from a known state, with the panels hidden and the mode None, whatever the scene had
    // active.
    HideTooltips();
    SceneTooltipLookup();
    SetTooltipCameraDepthToMax(false);
}

// Created on first use and shared by every full-screen tooltip shown without settings, so a change
// to the returned object would carry over to all later ones.
TooltipDisplaySettings* TooltipManager::FullScreenDisplaySettings() {
    static TooltipDisplaySettings* const settings = [] {
        auto* const made = new TooltipDisplaySettings();
        made->AddCloseMode(CloseMode::Button);
        return made;
    }();
    return settings;
}

} // namespace Vexlin
