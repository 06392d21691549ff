/*
 * Runs one cell of the strip of cards. Init takes a card and three callbacks, fills the optional
 * evaluator and has the factory build a small thumbnail, which Cleanup hands back before the cell
 * is used again. The Set methods then switch authored objects on and off to match the state they
 * are given, without storing that state here.
 */
#include "features/redemption/presentation/reveal/CollectibleRedemptionSlot.h"

#include "cards/views/CollectibleFactory.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "features/redemption/presentation/reveal/CollectibleRedemptionListSequence.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"
#include "ui/guide/GuideAssets.h"
#include "ui/guide/GuideEvents.h"

namespace Vexlin::Redemption {

using Collectibles::CollectibleFactory;

CollectibleRedemptionSlot::CollectibleRedemptionSlot(QObject* parent)
    : Component(parent), thumbnailCreationData(std::make_shared<Collectibles::CollectibleCreationData>()) {
    // Init passes this same data to the factory for each card the cell shows, so size and type are
    // set once here.
    thumbnailCreationData->Type = Templates::TemplateType::UITemplate;
    thumbnailCreationData->Size = Templates::TemplateSize::Small;
    thumbnailCreationData->EnabledInteractionLayers = {};
}

void CollectibleRedemptionSlot::Awake() {
    // The handlers read the callback members at the moment of a click. Init can therefore replace
    // them without registering again, and a click on an empty callback does nothing.
    const auto invoke = [](const Action& action) {
        if (action) {
            action();
        }
    };
    button->Clicked.Add(this, [this, invoke] { invoke(OnClick); });
    inspectButton->Clicked.Add(this, [this, invoke] { invoke(OnInspect); });
    interactButton->Clicked.Add(this, [this, invoke] { invoke(OnInteract); });
}

void CollectibleRedemptionSlot::OnDestroy() {
    OnClick = {};
}

void CollectibleRedemptionSlot::Init(Collectibles::CollectibleModelPtr collectible, Action onClick,
                                     Action onInspect, Action onInteract) {
    // A cell may still hold the thumbnail of an earlier card. It has to go back to the factory
    // before the pointer is overwritten below.
    Cleanup();
    OnClick = std::move(onClick);
    OnInspect = std::move(onInspect);
    OnInteract = std::move(onInteract);
    if (collectibleEvaluator) {
        collectibleEvaluator->Evaluate(collectible);
    }
    const Ref<CollectibleFactory> factory = CollectibleFactory::Instance();
    if (factory && collectible) {
        collectibleThumbnail = factory->Create(collectible, thumbnailCreationData, thumbnailAttach->Item());
    }
}

void CollectibleRedemptionSlot::Cleanup() {
    if (collectibleThumbnail) {
        if (const Ref<CollectibleFactory> factory = CollectibleFactory::Instance()) {
            factory->Destroy(collectibleThumbnail);
        }
        collectibleThumbnail = nullptr;
    }
    if (collectibleEvaluator) {
        collectibleEvaluator->Cleanup();
    }
}

void CollectibleRedemptionSlot::SetViewed(bool viewed) {
    unviewedRoot->SetActive(!viewed);
    if (CollectibleRedemptionListSequence::LockOrder) {
        button->SetActive(viewed);
    }
    thumbnailAttach->SetActive(viewed);
}

void CollectibleRedemptionSlot::SetSelected(bool isSelected) {
    selectedRoot->SetActive(isSelected);
    // The guide is announced on each call with true, even if the slot was already selected.
    if (isSelected && !guide.isEmpty()) {
        GlobalEventDispatcher::Dispatcher().Dispatch(
            Guide::GuideInteractionEvent(Guide::GuideAssets::Script(guide)));
    }
}

void CollectibleRedemptionSlot::SetInteractable(bool isInteractable, bool immediate) {
    inspectRoot->SetActive(!isInteractable);
    interactRoot->SetActive(isInteractable);
    if (!isInteractable || !interactAnimator) {
        return;
    }
    const QString& trigger = immediate ? interactImmediateTrigger : interactTrigger;
    // An empty trigger name leaves the animator alone, so either variant can be left unauthored.
    if (!trigger.isEmpty()) {
        interactAnimator->SetTrigger(trigger);
    }
}

} // namespace Vexlin::Redemption
