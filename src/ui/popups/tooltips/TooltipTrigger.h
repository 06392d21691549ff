#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/tooltips/TooltipManager.h"

namespace Vexlin {

class Animator;
class Button;
class TooltipBlueprint;

/// A button that opens its blueprint's tooltip, full-screen or on the guide panel.
class TooltipTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTitle(const QString& text) { title = text; }
    /// Takes the place of the authored blueprint.
    void SetBlueprint(const Ref<TooltipBlueprint>& blueprint) { overrideBlueprint = blueprint; }
    Ref<TooltipBlueprint> ActiveBlueprint() const;
    virtual void OnClick();

protected:
    void Awake() override;

    AUTHORED_REF(TooltipDisplaySettings, defaultSettings);

private:
    AUTHORED_REQUIRED(Button, button);
    AUTHORED(bool, fullScreen, true);
    AUTHORED(QString, title);
    AUTHORED_REF(TooltipBlueprint, defaultBlueprint);
    Ref<TooltipBlueprint> overrideBlueprint;
};

/// The information button of a tabbed screen: it follows the selected tab, pulses after a while without a
/// touch, and opens that tab's tooltip.
class TooltipHintTrigger : public TooltipTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float INITIAL_HIGHLIGHT = 10;
    static constexpr float NEXT_HIGHLIGHT = 20;
    static constexpr auto ANIM_HIGHLIGHT = "Highlight";
    static constexpr int ANIM_LAYER = 0;

    /// Looks the key up among the scene tooltips; one without a tooltip hides the button.
    void SetKey(const QString& key, const QString& newTitle);
    void OnClick() override;

protected:
    void Start() override;
    void Update() override;

private:
    AUTHORED_REQUIRED(SceneObject, root);
    AUTHORED_REQUIRED(Animator, animator);
    QString currentKey;
    float timer = 0;
    bool triggered = false;
};

/// Opens its blueprint's tooltip pointing at an element.
class TrackerTooltipTrigger : public TooltipTrigger {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTrackerTooltipData(const Ref<TooltipBlueprint>& blueprint,
                               const Ref<TooltipDisplaySettings>& settings,
                               const Ref<TrackerTooltipData>& data);
    void SetSettings(const Ref<TooltipDisplaySettings>& settings) { overrideSettings = settings; }
    void SetData(const Ref<TrackerTooltipData>& data) { overrideData = data; }
    void OnClick() override;

private:
    AUTHORED_REF(TrackerTooltipData, defaultData);
    Ref<TooltipDisplaySettings> overrideSettings;
    Ref<TrackerTooltipData> overrideData;
};

/// Shows a tooltip for as long as it is enabled.
class TooltipToggle : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(Vexlin::TooltipManager::Mode, tooltipType, TooltipManager::Mode::FullScreen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AUTHORED_REF(TooltipBlueprint, blueprint);
    AUTHORED_REF(TooltipDisplaySettings, displaySettings);
    AUTHORED(QString, titleText);
    AUTHORED_REF(TrackerTooltipData, trackerData);
    AUTHORED(QString, subtitleText);
};

} // namespace Vexlin
