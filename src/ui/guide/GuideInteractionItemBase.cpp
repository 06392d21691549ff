/*
 * Connects things on screen to the guide steps that point at them. Each item waits for the guide
 * port and the tooltip manager, then listens to the trigger of each of its steps. When a step is
 * triggered, the item decides whether it is the target, scrolls itself into view, shows the
 * tooltip attached to itself and stops listening to that step. Steps are shared objects, so
 * subscriptions and button actions set here are seen by everyone who holds the same step.
 */
#include "ui/guide/GuideInteractionItemBase.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Waits.h"
#include "ui/guide/GuideAssets.h"
#include "ui/guide/GuideEvents.h"
#include "ui/guide/GuidePorts.h"
#include "ui/popups/tooltips/TooltipManager.h"
#include "ui/scrolltools/ScrollRectExtension.h"

namespace Vexlin::Guide {

void GuideInteractionItemBase::Start() {
    Activate();
}

void GuideInteractionItemBase::Activate() {
    const Ref<GuideScriptSO> script = DiscoverableGuideScript();
    // Only an item whose script is of the notification kind, and which has an element to press,
    // announces its guide on a press.
    if (script && script->Type() == GuideTypes::NOTIFICATION && forceInteractElement) {
        forceInteractElement->Clicked.Add(this, &GuideInteractionItemBase::OnForceInteractElementClick);
    }
    // Detached because the wait for the managers may outlast this call.
    AddGuideSubscriptions().Detach();
}

void GuideInteractionItemBase::OnForceInteractElementClick() {
    GlobalEventDispatcher::Dispatcher().Dispatch(GuideInteractionEvent(DiscoverableGuideScript()));
}

// The item may come before the managers it needs.
Routine GuideInteractionItemBase::AddGuideSubscriptions() {
    co_await WaitUntil([] { return GuidePorts::Current() && TooltipManager::Instance(); });
    for (const Ref<GuideBlueprintSO>& step : GuideStepBlueprints()) {
        step->TriggerTooltip.Add(this, &GuideInteractionItemBase::ShowTooltip);
    }
    TooltipManager::Instance()->OnHide.Add(this, &GuideInteractionItemBase::HideTooltip);
}

void GuideInteractionItemBase::ShowTooltip(const Ref<GuideBlueprintSO>& step) {
    // A refusal returns before the removal below, so the item stays subscribed and is asked again
    // at the next trigger.
    if (!ConfigureGuideInteraction(*step)) {
        return;
    }
    BringIntoView();
    ShowTrackedTooltip(step);
    // An item shows a step's tooltip once.
    step->TriggerTooltip.Remove(this, &GuideInteractionItemBase::ShowTooltip);
}

bool GuideInteractionItemBase::ConfigureGuideInteraction(const GuideBlueprintSO& step) {
    const GuideInteractionType type = step.InteractionType();
    if (type != GuideInteractionType::CLAIM && type != GuideInteractionType::MYSTERYBOX) {
        return true;
    }
    const std::optional<GuideItemPorts::RewardKind> kind = GuideItemPorts::RewardKindOf(Object());
    if (!kind) {
        return false;
    }
    // The item's own enabled state follows the card: a timed claimable enables it and lets the
    // step go on, while a mystery box disables it and refuses.
    SetEnabled(*kind == GuideItemPorts::RewardKind::TimedClaimable);
    return IsEnabled();
}

// After a navigation the screen has just opened, and the target is brought there at once.
void GuideInteractionItemBase::BringIntoView() {
    if (!scrollRectExtension) {
        return;
    }
    const IGuideProgress* const guides = GuidePorts::Current();
    // The step before the running one decides how to scroll: at index 2 that is step 1, and at
    // index 0 there is none, so the scroll is used.
    const Ref<GuideBlueprintSO> previous =
        guides && guides->CurrentStep() > 0 ? guides->GuideSteps().value(guides->CurrentStep() - 1) : nullptr;
    if (previous && previous->InteractionType() == GuideInteractionType::NAV) {
        scrollRectExtension->JumpToPosition();
    } else {
        scrollRectExtension->ScrollToPosition(1.0F);
    }
}

void GuideInteractionItemBase::ShowTrackedTooltip(const Ref<GuideBlueprintSO>& step) {
    const Ref<TooltipManager> tooltips = TooltipManager::Instance();
    if (!tooltips) {
        return;
    }
    // The manager receives raw pointers to both records, so they are kept in members that outlive
    // this call and are replaced at the next tooltip.
    tooltipSettings = step->TooltipDisplaySettings();
    tooltipSettings->SetForceInteractionElement(forceInteractElement.GetRef());
    trackerData = step->TooltipData();
    trackerData->rectTransform = tooltipAttachTransform.GetRef();
    trackerData->pointerEventHandler = tooltipPointerEventHandler.GetRef();
    tooltips->ShowTrackerTooltip(step->GetData(), tooltipSettings.get(), trackerData.get());
}

QList<Ref<GuideBlueprintSO>> GuideInteractionItem::GuideStepBlueprints() const {
    QList<Ref<GuideBlueprintSO>> steps;
    for (const QString& name : guideStepBlueprint) {
        if (const Ref<GuideBlueprintSO> step = GuideAssets::Step(name)) {
            steps.append(step);
        }
    }
    return steps;
}

Ref<GuideScriptSO> GuideInteractionItem::DiscoverableGuideScript() const {
    return discoverableGuide.isEmpty() ? nullptr : GuideAssets::Script(discoverableGuide);
}

QList<Ref<GuideBlueprintSO>> ResourcedGuideInteractionItem::GuideStepBlueprints() const {
    // The optional tells "not loaded yet" from "loaded and empty", so an empty result is not
    // looked up again.
    if (!steps) {
        steps.emplace();
        for (const QString& path : guideStepBlueprint) {
            if (const Ref<GuideBlueprintSO> step = GuideAssets::Step(path)) {
                steps->append(step);
            }
        }
    }
    return *steps;
}

Ref<GuideScriptSO> ResourcedGuideInteractionItem::DiscoverableGuideScript() const {
    if (!script) {
        script = discoverableGuide.isEmpty() ? nullptr : GuideAssets::Script(discoverableGuide);
    }
    return *script;
}

void GuidePopupInteractionItem::ShowTooltip(const Ref<GuideBlueprintSO>& step) {
    if (const Ref<TooltipManager> tooltips = TooltipManager::Instance()) {
        tooltips->SetTooltipCameraDepthToMax(true);
    }
    GuideInteractionItem::ShowTooltip(step);
}

void GuidePopupInteractionItem::HideTooltip() {
    if (const Ref<TooltipManager> tooltips = TooltipManager::Instance()) {
        tooltips->SetTooltipCameraDepthToMax(false);
    }
}

void GuidePopupInteractionItem::OnDisable() {
    // An item disabled while its tooltip shows must still lower the tooltip camera.
    HideTooltip();
}

void GuideTooltipButtonsItemBase::Start() {
    Activate();
}

void GuideTooltipButtonsItemBase::Activate() {
    const Ref<GuideBlueprintSO> step = Step();
    // An empty list leaves actions that another item gave the shared step as they are.
    if (step && !buttonActions.isEmpty()) {
        step->ButtonActions = buttonActions;
    }
}

Ref<GuideBlueprintSO> GuideTooltipButtonsItemBase::Step() const {
    return guideStepBlueprint.isEmpty() ? nullptr : GuideAssets::Step(guideStepBlueprint);
}

} // namespace Vexlin::Guide
