#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "ui/popups/tooltips/TooltipData.h"

namespace Vexlin {

class Canvas;
class FullScreenTooltipPanel;
class TooltipBlueprint;
class TrackerTooltipPanel;

namespace TooltipKeys {
/// The store screen's entry in the table of scene tooltips.
inline constexpr auto DYNAMIC_STORE_SCREEN = "DynamicStore";
} // namespace TooltipKeys

/// Shows one tooltip at a time, full-screen, pointing at an element or for a guide, and keeps each scene's
/// tooltip by name.
class TooltipManager : public MonoBehaviourSingleton<TooltipManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Mode { None, FullScreen, Tracked, Guide };
    Q_ENUM(Mode)

    /// Raised after the user, a tooltip button, the timer or a forced press closed a tooltip; not when code
    /// hides it.
    Event<> OnHide;

    /// Without settings, it closes by its button only.
    void ShowFullScreenTooltip(const TooltipData& data, TooltipDisplaySettings* displaySettings,
                               const QString& title);
    void ShowTrackerTooltip(const TooltipData& data, TooltipDisplaySettings* displaySettings,
                            TrackerTooltipData* trackedData);
    void ShowGuideTooltip(const TooltipData& data, TooltipDisplaySettings* displaySettings,
                          const QString& title, const QString& subtitle, bool hasPrefab);
    void HideTooltips();
    /// Hides, then tells those who wait for the user.
    void OnHideTooltips();

    Mode CurrentMode() const { return mode; }
    Ref<TooltipBlueprint> SceneTooltip(const QString& sceneName);
    const QHash<QString, Ref<TooltipBlueprint>>& SceneTooltipLookup();
    /// Lifts the tooltips above the popups, for guides that point into one.
    void SetTooltipCameraDepthToMax(bool toMax);

protected:
    void Awake() override;

private:
    static TooltipDisplaySettings* FullScreenDisplaySettings();

    AUTHORED_REQUIRED(FullScreenTooltipPanel, fullScreenTooltipPanel);
    /// Without it no tooltip points at an element.
    AUTHORED_REF(TrackerTooltipPanel, trackerTooltipPanel);
    /// Without it guides show no full-screen tooltips.
    AUTHORED_REF(FullScreenTooltipPanel, guideTooltipPanel);
    /// The canvas that draws the tooltips, and its places among the canvases.
    AUTHORED_REQUIRED(Canvas, tooltipCamera);
    AUTHORED(int, cameraDepth, 96);
    AUTHORED(int, maxCameraDepth, 100);
    AUTHORED_REQUIRED(SceneObject, sceneTooltipRoot);

    Mode mode = Mode::None;
    std::optional<QHash<QString, Ref<TooltipBlueprint>>> sceneTooltipLookup;
};

} // namespace Vexlin
