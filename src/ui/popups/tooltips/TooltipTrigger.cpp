/*
 * Opens tooltips through the shared manager, from button clicks or from a component being enabled.
 * The click triggers resolve a blueprint, with one set at run time taking precedence over the
 * authored one, and pass its data to the manager method that suits them. The hint variant also
 * swaps its blueprint by key and pulses while it is left untouched. The toggle ties showing and
 * hiding to its own enabled state. Without a manager, none of them shows anything.
 */
#include "ui/popups/tooltips/TooltipTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/input/Input.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "ui/popups/tooltips/TooltipBlueprint.h"
#include "ui/popups/tooltips/TooltipManager.h"

namespace Vexlin {

// Null when neither blueprint is set; callers must check for that.
Ref<TooltipBlueprint> TooltipTrigger::ActiveBlueprint() const {
    return overrideBlueprint ? overrideBlueprint : defaultBlueprint.GetRef();
}

void TooltipTrigger::OnClick() {
    const Ref<TooltipManager> manager = TooltipManager::Instance();
    const Ref<TooltipBlueprint> blueprint = ActiveBlueprint();
    if (!manager || !blueprint) {
        return;
    }
    if (fullScreen) {
        // Full-screen tooltips get no settings here, so defaultSettings matters only for the guide
        // panel.
        manager->ShowFullScreenTooltip(blueprint->GetData(), nullptr, title);
    } else {
        manager->ShowGuideTooltip(blueprint->GetData(), defaultSettings.Get(), title, {}, false);
    }
}

void TooltipTrigger::Awake() {
    button->Clicked.Add(this, &TooltipTrigger::OnClick);
}

void TooltipHintTrigger::SetKey(const QString& key, const QString& newTitle) {
    if (key == currentKey) {
        return;
    }
    const Ref<TooltipManager> manager = TooltipManager::Instance();
    const Ref<TooltipBlueprint> blueprint = manager ? manager->SceneTooltip(key) : nullptr;
    if (!blueprint) {
        root->SetActive(false);
        return;
    }
    root->SetActive(true);
    SetBlueprint(blueprint);
    SetTitle(newTitle);
    // A newly found tooltip starts afresh: the full first wait applies and an earlier click no
    // longer suppresses the pulse.
    timer = INITIAL_HIGHLIGHT;
    triggered = false;
}

void TooltipHintTrigger::OnClick() {
    TooltipTrigger::OnClick();
    // Stops the pulsing until SetKey next finds a tooltip.
    triggered = true;
}

void TooltipHintTrigger::Start() {
    root->SetActive(static_cast<bool>(ActiveBlueprint()));
}

void TooltipHintTrigger::Update() {
    if (!root->IsActive() || triggered) {
        return;
    }
    // A touch restarts the shorter wait. Left alone after SetKey, the button pulses at about 10,
    // 30 and 50 seconds; a touch at 12 moves the second pulse to 22.
    if (Input::PointerWentDown()) {
        timer = INITIAL_HIGHLIGHT;
        return;
    }
    timer -= Clock::DeltaTime();
    if (timer <= 0) {
        animator->Play(ANIM_HIGHLIGHT, ANIM_LAYER, 0);
        timer = NEXT_HIGHLIGHT;
    }
}

// Null settings or data are allowed: OnClick then falls back to the authored default for that part
// alone.
void TrackerTooltipTrigger::SetTrackerTooltipData(const Ref<TooltipBlueprint>& blueprint,
                                                  const Ref<TooltipDisplaySettings>& settings,
                                                  const Ref<TrackerTooltipData>& data) {
    SetBlueprint(blueprint);
    overrideSettings = settings;
    overrideData = data;
}

void TrackerTooltipTrigger::OnClick() {
    const Ref<TooltipManager> manager = TooltipManager::Instance();
    const Ref<TooltipBlueprint> blueprint = ActiveBlueprint();
    if (!manager || !blueprint) {
        return;
    }
    const Ref<TooltipDisplaySettings> settings =
        overrideSettings ? overrideSettings : defaultSettings.GetRef();
    const Ref<TrackerTooltipData> data = overrideData ? overrideData : defaultData.GetRef();
    manager->ShowTrackerTooltip(blueprint->GetData(), settings.Get(), data.Get());
}

void TooltipToggle::OnEnable() {
    const Ref<TooltipManager> manager = TooltipManager::Instance();
    if (!manager) {
        return;
    }
    // A missing blueprint still opens the tooltip, with empty data.
    const TooltipData data = blueprint ? blueprint->GetData() : TooltipData();
    switch (tooltipType) {
    case TooltipManager::Mode::FullScreen:
        return manager->ShowFullScreenTooltip(data, displaySettings.Get(), titleText);
    case TooltipManager::Mode::Tracked:
        return manager->ShowTrackerTooltip(data, displaySettings.Get(), trackerData.Get());
    case TooltipManager::Mode::Guide:
        return manager->ShowGuideTooltip(data, displaySettings.Get(), titleText, subtitleText, false);
    case TooltipManager::Mode::None:
        break;
    }
    // Reached for None and for values outside the enum, since the handled modes return above.
    EngineLog::Warning(Format("Invalid type [{0}]", EnumName(tooltipType)));
}

void TooltipToggle::OnDisable() {
    if (const Ref<TooltipManager> manager = TooltipManager::Instance()) {
        // The call names no tooltip, so it is not limited to the one this component opened.
        manager->HideTooltips();
    }
}

} // namespace Vexlin
