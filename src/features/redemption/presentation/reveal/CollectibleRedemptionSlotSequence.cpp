/*
 * Shows cards as large 3D views, one slot sequence per card, and drives a list of them in order. A
 * slot builds its view out of sight in Init, then runs twice: after SetToShow it plays the show
 * action, after SetToHide the hide action. The controller keeps prepared slots in a map keyed by
 * card index, with currentIndex marking the one on stage. Its loop waits for the next view to
 * load, destroys the slot already hidden, then shows and hides the new one. The shown moment of
 * each card prepares a slot further ahead.
 */
#include "features/redemption/presentation/reveal/CollectibleRedemptionSlotSequence.h"

#include "cards/views/CollectibleFactory.h"
#include "cards/views/MainCollectibleView.h"
#include "cards/views/SequenceActionCelebrationFX.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "cards/views/mesh/MeshCardStage.h"
#include "engine/events/OwnedCallback.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "ui/layout/layered/MaskedPhysicsRaycaster.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/sequences/SequenceActionTrigger.h"

namespace Vexlin::Redemption {

using Collectibles::CollectibleFactory;
using DisplayableItems::DisplayableItemAction;
using DisplayableItems::DisplayableItemActionParams;

namespace {

// Passed as the depth of the sort action, both when the view is built and at each show.
constexpr int FrontDepth = 500;

} // namespace

CollectibleRedemptionSlotSequence::CollectibleRedemptionSlotSequence(QObject* parent)
    : SequenceAction(parent), meshCreationData(std::make_shared<Collectibles::CollectibleCreationData>()),
      sortActionParams(std::make_shared<DisplayableItemActionParams>()) {
    meshCreationData->Type = Templates::TemplateType::MeshTemplate;
    meshCreationData->Size = Templates::TemplateSize::Normal;
    meshCreationData->AllowRotation = true;
    meshCreationData->GenerateCelebrationFx = true;
    meshCreationData->GyroRefresh = true;
    meshCreationData->CameraRefresh = true;
}

void CollectibleRedemptionSlotSequence::Awake() {
    // The trigger calls OnShow rather than the caller's callback, so Init can set or replace that
    // callback after this registration.
    shownTrigger->SetCallback(OwnedCallback<>(this, [this] { OnShow(); }));
}

void CollectibleRedemptionSlotSequence::OnDestroy() {
    shownTrigger->SetCallback({});
}

Ref<Camera> CollectibleRedemptionSlotSequence::SceneCamera() const {
    return sceneCamera.Get();
}

Ref<MaskedPhysicsRaycaster> CollectibleRedemptionSlotSequence::MaskedRaycaster() const {
    return maskedRaycaster.Get();
}

Ref<Transform> CollectibleRedemptionSlotSequence::MeshAttach() const {
    return meshAttach.Get();
}

Ref<SequenceAction> CollectibleRedemptionSlotSequence::CurrentAction() const {
    // The choice is made at each call, so Iterate and Cancel reach the running action only while
    // `show` keeps the value it had at the start of the run. Change direction between runs, as the
    // controller does after awaiting Execute.
    return show ? showAction.Get() : hideAction.Get();
}

void CollectibleRedemptionSlotSequence::Init(Collectibles::CollectibleModelPtr collectible,
                                             Ref<LayeredScene> scene, bool useDefaultCelebration,
                                             OwnedCallback<> onShown) {
    // Stored before the early returns below, so a slot that gets no view still reports its shown
    // moment and the caller's preloading goes on.
    onShow = std::move(onShown);
    frontShowing = true;
    meshCreationData->CelebrationScene = scene;
    meshCreationData->UseDefaultCelebration = useDefaultCelebration;
    meshCreationData->SceneCamera =
        sceneCamera ? Ref<SceneObject>(sceneCamera->Object()) : Ref<SceneObject>();
    // The view loads HIDDEN_DROP units below its place, at y = -50; ExecuteInternal moves it back
    // to 0.
    meshAttach->SetLocalPosition(Vector3(0, -HIDDEN_DROP, 0));
    const Ref<CollectibleFactory> factory = CollectibleFactory::Instance();
    if (!factory || !collectible) {
        return;
    }
    collectibleMesh = factory->Create(collectible, meshCreationData, meshAttach->Object());
    if (!collectibleMesh) {
        return;
    }
    Collectibles::MeshCardStage::SetRaycastCamera(collectibleMesh, raycastCamera.Get());
    // A tap on the card goes through Iterate to whichever action is current.
    collectibleMesh->OnTap = {this, [this](const auto&) { Iterate(); }};
    collectibleMesh->SetFocus(1.0F);
    sortActionParams->SetParam(DisplayableItemActionParams::DEPTH, FrontDepth);
    sortActionParams->SetParam(DisplayableItemActionParams::FORCE_SORT, true);
    RunAction(DisplayableItemAction::SORT, sortActionParams);
    for (const Ref<Collectibles::SequenceActionCelebrationFX>& step : celebrationFxActions) {
        if (step) {
            step->Init(collectibleMesh);
        }
    }
}

void CollectibleRedemptionSlotSequence::RunAction(const QString& id,
                                                  DisplayableItems::ActionParamsPtr parameters) {
    if (collectibleMesh) {
        collectibleMesh->ExecuteAction(id, std::move(parameters));
    }
}

Task<> CollectibleRedemptionSlotSequence::AwaitLoading() {
    if (!collectibleMesh) {
        co_return;
    }
    // A view that failed to load is shown all the same.
    co_await collectibleMesh->LoadingTask();
}

Task<bool> CollectibleRedemptionSlotSequence::ExecuteInternal() {
    // Raised before the wait for loading and for hide runs too, so the position no longer depends
    // on what ran before.
    meshAttach->SetLocalPosition(Vector3(0, 0, 0));
    bool result = false;
    if (!IsCancelled()) {
        co_await AwaitLoading();
        // Cancelling can happen during the wait above, hence the second check; the run then ends
        // with false and starts no action.
        if (!IsCancelled()) {
            if (show) {
                RunAction(DisplayableItemAction::SORT, sortActionParams);
                // A card left on its back is turned at once before it is shown again: frontShowing
                // goes from false to true, and the rotation is sent with ROTATE_FRONT true.
                if (!frontShowing) {
                    FlipCollectible(true);
                }
            }
            const Ref<SequenceAction> action = CurrentAction();
            // A direction without an authored action counts as completed.
            result = action ? co_await action->Execute() : true;
        }
    }
    // Reached after a cancelled hide as well. CancelInternal may already have removed the view by
    // then, hence the check.
    if (!show && collectibleMesh) {
        RunAction(DisplayableItemAction::DEACTIVATE);
    }
    co_return result;
}

void CollectibleRedemptionSlotSequence::OnShow() {
    if (collectibleMesh) {
        auto parameters = std::make_shared<DisplayableItemActionParams>();
        parameters->SetParam(DisplayableItemActionParams::FORCE, true);
        RunAction(DisplayableItemAction::ACTIVATE, parameters);
        SetIdle();
    }
    if (onShow) {
        onShow();
    }
}

bool CollectibleRedemptionSlotSequence::Iterate() {
    const Ref<SequenceAction> action = CurrentAction();
    return action && action->Iterate();
}

void CollectibleRedemptionSlotSequence::CancelInternal() {
    if (const Ref<SequenceAction> action = CurrentAction()) {
        action->Cancel();
    }
    // A cancelled hide gives the view back at once, while a cancelled show keeps it, so the card
    // can still be hidden or shown again.
    if (!show) {
        RunAction(DisplayableItemAction::DEACTIVATE);
        RemoveCollectible();
    }
}

void CollectibleRedemptionSlotSequence::FlipCollectible(bool immediate) {
    if (!collectibleMesh) {
        return;
    }
    // The flag changes as soon as the turn is requested, not when it ends, so a second call during
    // the turn asks for the opposite side.
    frontShowing = !frontShowing;
    auto parameters = std::make_shared<DisplayableItemActionParams>();
    parameters->SetParam(DisplayableItemActionParams::FORCE, immediate);
    parameters->SetParam(DisplayableItemActionParams::ROTATE_FRONT, frontShowing);
    RunAction(DisplayableItemAction::ROTATE_180, parameters);
}

void CollectibleRedemptionSlotSequence::SetStatic() {
    auto parameters = std::make_shared<DisplayableItemActionParams>();
    parameters->SetParam(DisplayableItemActionParams::TRIGGER, QString(STATIC_ANIMATION_TRIGGER));
    RunAction(DisplayableItemAction::ANIMATION_PLAY, parameters);
}

void CollectibleRedemptionSlotSequence::SetIdle() {
    if (!playIdleAnimation) {
        return;
    }
    auto parameters = std::make_shared<DisplayableItemActionParams>();
    parameters->SetParam(DisplayableItemActionParams::TRIGGER, QString(IDLE_ANIMATION_TRIGGER));
    RunAction(DisplayableItemAction::ANIMATION_PLAY, parameters);
}

void CollectibleRedemptionSlotSequence::RemoveCollectible() {
    if (!collectibleMesh) {
        return;
    }
    // The tap handler calls back into this slot, so it is detached before the view goes back to
    // the factory.
    collectibleMesh->OnTap = {};
    if (const Ref<CollectibleFactory> factory = CollectibleFactory::Instance()) {
        factory->Destroy(collectibleMesh);
    }
    collectibleMesh = nullptr;
}

void CollectibleRedemptionSlotSequence::Cleanup() {
    RemoveCollectible();
    // The creation data outlives the view, and would otherwise keep its reference to the scene.
    meshCreationData->CelebrationScene = nullptr;
    SequenceAction::Cleanup();
}

// The driver without a strip.

Task<bool> CollectibleRedemptionSlotSequenceController::Init(
    std::shared_ptr<QList<Collectibles::CollectibleModelPtr>> cards, Ref<LayeredScene> layeredScene) {
    // Slots are keyed by card index, so those of an earlier list must go before the new list takes
    // over the same keys.
    Cleanup();
    collectibles = std::move(cards);
    scene = std::move(layeredScene);
    // With -1 as the current index, the next card is index 0.
    currentIndex = -1;
    co_return true;
}

void CollectibleRedemptionSlotSequenceController::OnDestroy() {
    if (collectibles) {
        // Init keeps the caller's shared list, so this empties it for every holder.
        collectibles->clear();
    }
    collectibles.reset();
    scene = nullptr;
}

Ref<CollectibleRedemptionSlotSequence>
CollectibleRedemptionSlotSequenceController::SequenceAt(int index) const {
    const auto found = slotSequences.find(index);
    return found == slotSequences.end() ? Ref<CollectibleRedemptionSlotSequence>() : found->second;
}

void CollectibleRedemptionSlotSequenceController::LoadSequence(int index) {
    // Callers need not check the index: one past the end or already prepared is ignored. With 5
    // cards and card 3 on stage, the preload asks for 3 + 3 = 6 and nothing happens.
    if (!collectibles || index < 0 || index >= collectibles->size() || slotSequences.contains(index)) {
        return;
    }
    const Ref<CollectibleRedemptionSlotSequence> slot =
        slotSequenceTemplate.Instantiate<CollectibleRedemptionSlotSequence>(Object());
    if (!slot) {
        return;
    }
    slot->Object()->SetName(QString("Slot%1").arg(index));
    slot->Object()->SetActive(true);
    slot->Init(collectibles->at(index), scene, true,
               {this, [this] { LoadSequence(currentIndex + PRE_LOAD_SLOT_COUNT); }});
    slotSequences[index] = slot;
}

void CollectibleRedemptionSlotSequenceController::DestroySequence(int index) {
    const Ref<CollectibleRedemptionSlotSequence> slot = SequenceAt(index);
    // Taken out of the map first, so SequenceAt no longer finds the slot while it is cancelled and
    // destroyed.
    slotSequences.erase(index);
    if (!slot) {
        return;
    }
    slot->Cancel();
    slot->Cleanup();
    Destroy(slot->Object());
}

Task<bool> CollectibleRedemptionSlotSequenceController::ExecuteInternal() {
    while (!IsCancelled() && CanShowNext()) {
        if (!NextSequence()) {
            LoadSequence(currentIndex + 1);
        }
        if (loadingScreen) {
            loadingScreen->Show();
        }
        if (const Ref<CollectibleRedemptionSlotSequence> next = NextSequence()) {
            // The loading screen stays up for this wait; a view that is already loaded makes it
            // short.
            co_await next->AwaitLoading();
        }
        if (loadingScreen) {
            loadingScreen->Hide();
        }
        if (IsCancelled()) {
            co_return true;
        }
        // The previous slot, hidden by now, is kept until the next view has loaded. The last
        // card's slot stays in the map until Cleanup.
        if (CurrentSequence()) {
            DestroySequence(currentIndex);
        }
        // Advances even when no slot could be made, so such a card is skipped instead of being
        // tried forever.
        ++currentIndex;
        const Ref<CollectibleRedemptionSlotSequence> current = CurrentSequence();
        if (!current) {
            continue;
        }
        // The index has already moved on, so this asks about the card after this one. With 3
        // cards, the card at index 2 gets false and plays no idle animation.
        current->SetToShow(CanShowNext());
        co_await current->Execute();
        if (IsCancelled()) {
            co_return true;
        }
        current->SetToHide();
        co_await current->Execute();
    }
    co_return true;
}

bool CollectibleRedemptionSlotSequenceController::Iterate() {
    // The result of the slot's own Iterate is dropped: the tap counts as handled while a slot is
    // on stage.
    if (const Ref<CollectibleRedemptionSlotSequence> current = CurrentSequence()) {
        current->Iterate();
        return true;
    }
    // Before the first card is on stage, a tap is taken without effect, since cards are still to
    // come.
    if (CanShowNext()) {
        return true;
    }
    if (IsCancelled()) {
        return SequenceAction::Iterate();
    }
    Cancel();
    return true;
}

void CollectibleRedemptionSlotSequenceController::CancelInternal() {
    for (const auto& [index, slot] : slotSequences) {
        if (slot) {
            slot->Cancel();
        }
    }
}

void CollectibleRedemptionSlotSequence::DestroyAll(
    std::map<int, Ref<CollectibleRedemptionSlotSequence>>& sequences) {
    const std::map<int, Ref<CollectibleRedemptionSlotSequence>> prepared = std::move(sequences);
    // A moved-from map is valid but its contents are unspecified; clear() makes it surely empty
    // before slots are destroyed.
    sequences.clear();
    for (const auto& [index, slot] : prepared) {
        if (slot) {
            slot->Cleanup();
            Destroy(slot->Object());
        }
    }
}

void CollectibleRedemptionSlotSequenceController::Cleanup() {
    CollectibleRedemptionSlotSequence::DestroyAll(slotSequences);
    SequenceAction::Cleanup();
}

} // namespace Vexlin::Redemption
