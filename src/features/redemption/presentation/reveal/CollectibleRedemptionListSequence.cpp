/*
 * Plays the cards of a redemption container one after another, beside an optional strip of cells.
 * Init copies the cards, marks each index unviewed and prepares the first few sequences.
 * ExecuteInternal then loops: it picks the next index, waits for it to load, makes it current,
 * runs its reveal, starts its hide and marks it viewed. Taps steer that loop through the next
 * index, which SetNext changes, while OnCollectibleShown reacts when a card appears. slotSequences
 * holds the prepared cards and slotHideTasks those on their way out; Cleanup drops both, and Init
 * calls it first.
 */
#include "features/redemption/presentation/reveal/CollectibleRedemptionListSequence.h"

#include "cards/inspect/InspectModeManager.h"
#include "cards/views/CollectibleFactory.h"
#include "cards/views/CollectibleTypeOverlay.h"
#include "cards/views/UpgradableBadgePanel.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/SceneNames.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/visuals/AdjustableVisualManager.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "features/redemption/presentation/reveal/CollectibleRedemptionSlot.h"
#include "features/redemption/presentation/reveal/CollectibleRedemptionSlotSequence.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/sequences/SequenceActionTextSetter.h"

namespace Vexlin::Redemption {

using DisplayableItems::InteractionLayer;

namespace {

constexpr auto InspectOpenEvent = "inspect_mode.open";
/// Cards kept ready beyond the one on stage.
constexpr int CardsReadyAhead = 3;

} // namespace

// The property field.

Task<TaskOutcome> CollectibleRedemptionListPropertyField::SetValue(Value value) {
    auto data = value.AsObject<ContainerRedemptionSequenceData>();
    if (!data) {
        return Done(TaskOutcome::Failure("Invalid list of CollectibleModels"));
    }
    return InitList(std::move(data));
}

// Completes only after the list's Init has, so whoever awaits this field also waits for the list's
// own bindings.
Task<TaskOutcome> CollectibleRedemptionListPropertyField::InitList(ContainerDataPtr data) {
    const bool ready = co_await list->Init(std::move(data));
    co_return ready ? TaskOutcome::Success() : TaskOutcome::Failure(Label() + " could not prepare its cards");
}

void CollectibleRedemptionListPropertyField::Cleanup() {
    list->Cleanup();
}

// Life cycle.

void CollectibleRedemptionListSequence::Awake() {
    if (autoScrollView) {
        autoScrollView->CellAdded.Add(this, &CollectibleRedemptionListSequence::OnCellAdded);
        autoScrollView->CellRemoved.Add(this, &CollectibleRedemptionListSequence::OnCellRemoved);
    }
    // The button and the strip are both optional; without them the cards still play in order.
    if (scrollButton) {
        scrollButton->Clicked.Add(this, [this] { Iterate(); });
    }
}

void CollectibleRedemptionListSequence::OnDestroy() {
    // The list is the container record's own.
    if (container) {
        // Empties the shared record too, not just the copy below, so another holder of the record
        // finds no cards in it afterwards.
        container->Collectibles.clear();
    }
    collectibleModels.clear();
    container.reset();
    newTracker.reset();
}

Task<bool> CollectibleRedemptionListSequence::Init(ContainerDataPtr data) {
    // Cleanup puts nextSlotIdx back to -1. Without that, a leftover 0 would make SetNext(0) below
    // return early and prepare nothing.
    Cleanup();
    // Nothing to show still counts as ready: with no unviewed index and no next one,
    // ExecuteInternal ends on its first pass.
    if (!data || data->Collectibles.isEmpty()) {
        co_return true;
    }
    container = data;
    collectibleModels = data->Collectibles;
    newTracker = data->NewCollectibleTracker;
    layeredScene = data->LayeredScene;
    for (int index = 0; index < Count(); ++index) {
        unviewedIndexes.append(index);
    }
    RefreshCounter();
    if (collectibleCounterSetter) {
        collectibleCounterSetter->Init(QString::number(Count()));
        // If the counter does not play for the first card, it starts one lower. With five cards it
        // starts at "5" when playCounterOnFirst is set and at "4" otherwise.
        if (!playCounterOnFirst) {
            collectibleCounterSetter->Init(QString::number(Count() - 1));
        }
    }
    if (autoScrollView) {
        autoScrollView->Init(Count(), 0);
    }
    SetNext(0);
    // SetNext has already prepared card 0, so at most MAX_SLOT_SEQUENCE_COUNT cards are built up
    // front, that one included.
    for (int index = 1; index < std::min(Count(), MAX_SLOT_SEQUENCE_COUNT); ++index) {
        GetSlotSequence(index);
    }
    if (loadingScreen) {
        loadingScreen->Show();
    }
    if (propertyGroup) {
        // The cards play whether or not the list's own bindings could show their values.
        co_await propertyGroup->Evaluate(data);
    }
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    co_return true;
}

void CollectibleRedemptionListSequence::Cleanup() {
    if (autoScrollView) {
        autoScrollView->Clear();
    }
    visibleSlots.clear();
    unviewedIndexes.clear();
    CollectibleRedemptionSlotSequence::DestroyAll(slotSequences);
    currentSequence = nullptr;
    nextSequence = nullptr;
    currentSlotIdx = -1;
    nextSlotIdx = -1;
    // The list is moved to a local before the slots are torn down, because RemoveHide edits
    // slotHideTasks and must not disturb this loop. The clear leaves the moved-from member in a
    // known empty state.
    const auto hiding = std::move(slotHideTasks);
    slotHideTasks.clear();
    for (const auto& [slot, task] : hiding) {
        if (slot) {
            slot->Cleanup();
            Destroy(slot->Object());
        }
    }
    SequenceAction::Cleanup();
}

// Preparing cards.

Ref<CollectibleRedemptionSlot> CollectibleRedemptionListSequence::VisibleSlot(int index) const {
    // A card has a slot here only while its cell is in the strip, so callers must expect null.
    const auto found = visibleSlots.find(index);
    return found == visibleSlots.end() ? Ref<CollectibleRedemptionSlot>() : found->second;
}

QList<int> CollectibleRedemptionListSequence::PreparedIndexes() const {
    QList<int> indexes;
    for (const auto& [index, slot] : slotSequences) {
        indexes.append(index);
    }
    return indexes;
}

// Logs the prepared indexes for diagnosis, for example "SS: [0, 1, 2]".
void CollectibleRedemptionListSequence::PrintSlotSequenceCache() const {
    QStringList indexes;
    for (const int index : PreparedIndexes()) {
        indexes.append(QString::number(index));
    }
    VELog::LogWarning("SS: [" + indexes.join(", ") + "]");
}

// Sets the plain counter at once but gives the setter only a target; OnCollectibleShown starts the
// counter action later, after MarkAsViewed has refreshed that target.
void CollectibleRedemptionListSequence::RefreshCounter() {
    const QString remaining = QString::number(unviewedIndexes.size());
    collectibleCounter.SetText(remaining);
    if (collectibleCounterSetter) {
        collectibleCounterSetter->SetTarget(remaining);
    }
}

// Returns the prepared sequence for a card, or builds and stores one. The result is null for an
// index out of range or a template that yields nothing, and a failed build is not stored, so a
// later call tries again.
Ref<CollectibleRedemptionSlotSequence> CollectibleRedemptionListSequence::GetSlotSequence(int index) {
    if (index < 0 || index >= Count()) {
        return {};
    }
    if (const auto found = slotSequences.find(index); found != slotSequences.end() && found->second) {
        return found->second;
    }
    const Ref<CollectibleRedemptionSlotSequence> slot =
        slotSequenceTemplate.Instantiate<CollectibleRedemptionSlotSequence>(
            slotSequenceAttach ? Ref<QObject>(slotSequenceAttach->Item()) : Ref<QObject>(Object()->Item()));
    if (!slot) {
        return {};
    }
    slot->Object()->SetActive(true);
    // A card plays its own reveal effect on its first showing only, unless the user turned those off.
    const auto visuals = AdjustableVisualManager::Instance();
    // Without a visuals manager the setting reads as off, and the card uses the default
    // celebration. The choice is made when the sequence is built, not when it plays.
    const bool ownEffects = visuals && visuals->GetValue(AdjustableVisuals::KeyType::CollectibleRedemptionFX);
    const bool useDefaultCelebration = !(ownEffects && IsUnviewed(index));
    slot->Init(collectibleModels.at(index), layeredScene, useDefaultCelebration,
               {this, [this, index] { OnCollectibleShown(index); }});
    slotSequences[index] = slot;
    return slot;
}

void CollectibleRedemptionListSequence::DestroySlotSequence(
    const Ref<CollectibleRedemptionSlotSequence>& slot) {
    if (!slot) {
        return;
    }
    // The sequence is cancelled before its cleanup, so it is no longer running when its parts are
    // released.
    slot->Cancel();
    slot->Cleanup();
    Destroy(slot->Object());
}

// Chooses the card to play after the current one. Asking again for the same index changes nothing;
// otherwise the card is prepared, the strip scrolls to it, and the previous choice may be
// discarded.
void CollectibleRedemptionListSequence::SetNext(int index) {
    if (index == nextSlotIdx) {
        return;
    }
    const int previous = nextSlotIdx;
    nextSlotIdx = index;
    nextSequence = GetSlotSequence(index);
    if (autoScrollView) {
        autoScrollView->ScrollToIndex(index, false);
        // Zero velocity stops leftover scrolling from carrying the strip past the chosen card.
        autoScrollView->SetVelocity(Vector2());
    }
    // A seen card that is no longer wanted next goes; an unseen one stays ready for its turn.
    const auto found = slotSequences.find(previous);
    // The card on stage is kept as well, since it is still playing even if it was the previous
    // choice.
    if (previous < 0 || IsUnviewed(previous) || found == slotSequences.end() ||
        found->second == currentSequence) {
        return;
    }
    const Ref<CollectibleRedemptionSlotSequence> discarded = found->second;
    // The entry leaves the map before it is destroyed, so GetSlotSequence cannot hand out the
    // dying sequence.
    slotSequences.erase(found);
    DestroySlotSequence(discarded);
}

// The reveal.

void CollectibleRedemptionListSequence::StartAction(const Ref<SequenceAction>& action) {
    if (action) {
        action->Execute();
    }
}

void CollectibleRedemptionListSequence::CancelAction(const Ref<SequenceAction>& action) {
    if (action) {
        action->Cancel();
    }
}

Task<bool> CollectibleRedemptionListSequence::ExecuteInternal() {
    // The list has a continue button of its own under its strip, so the strip's taps stay its own.
    const ScopeGuard restore = RedemptionCelebrationManager::HoldTapToContinue();

    // Until the first round ends, OnCollectibleShown holds back the reveal and counter actions
    // unless their play-on-first flags are set.
    firstLoopComplete = false;
    bool introDue = static_cast<bool>(introAction);
    // The stored number is how many more times the hint may show. A value of 2 shows it in two
    // runs, and from 0 on it stays hidden.
    const int hintViews = NorkaPlayerPrefs::RedemptionContainerTapHintViews.Value();
    const bool hintDue = hintViews > 0;
    if (hintDue) {
        NorkaPlayerPrefs::RedemptionContainerTapHintViews.SetValue(hintViews - 1);
    }
    tapHintObjects.SetActive(hintDue);

    while (true) {
        // Both conditions matter: with every card seen, a tap on a seen card still sets
        // nextSlotIdx and earns another round. Before a normal end, the loop waits for the cards
        // that are still hiding.
        if (IsCancelled() || (unviewedIndexes.isEmpty() && nextSlotIdx < 0)) {
            currentSlotIdx = -1;
            QList<Task<>> hiding;
            for (const auto& [slot, task] : slotHideTasks) {
                hiding.append(task);
            }
            co_await UnlessCancelled(WhenAll(hiding));
            co_return true;
        }
        // A card chosen by a tap takes precedence; only without one does the first unviewed card
        // follow.
        if (nextSlotIdx < 0) {
            SetNext(unviewedIndexes.first());
        }

        if (loadingScreen) {
            loadingScreen->Show();
        }
        // The choice can change during the wait. If card 2 is loading and a tap picks card 5,
        // awaited is 2 and nextSlotIdx is 5, so the loop goes round again and waits for card 5.
        int awaited = -1;
        while (!IsCancelled() && awaited != nextSlotIdx) {
            awaited = nextSlotIdx;
            if (const Ref<CollectibleRedemptionSlotSequence> next = nextSequence) {
                co_await UnlessCancelled(next->AwaitLoading());
            }
        }
        if (loadingScreen) {
            loadingScreen->Hide();
        }
        if (IsCancelled()) {
            co_return true;
        }

        if (const Ref<CollectibleRedemptionSlot> shown = VisibleSlot(currentSlotIdx)) {
            shown->SetSelected(false);
        }
        // From the second round on, what the previous card started is stopped. The intro runs only
        // in the first round, so clearing introDue also keeps it from starting again below.
        if (firstLoopComplete) {
            if (introDue) {
                CancelAction(introAction);
                introDue = false;
            }
            CancelAction(collectibleCounterAction);
        }

        // The next card becomes the current one, and the next index is emptied. From here a value
        // other than -1 means that a tap chose a card during this round.
        currentSlotIdx = nextSlotIdx;
        currentSequence = nextSequence;
        nextSlotIdx = -1;
        nextSequence = nullptr;

        // Prepares one more card while the cards play in order. With 0 to 4 unviewed and card 0
        // current, position 3 gives card 3; in the following round 1 to 4 remain and it gives card
        // 4. The size check keeps that position in range.
        if (unviewedIndexes.size() > CardsReadyAhead && currentSlotIdx == unviewedIndexes.first()) {
            GetSlotSequence(unviewedIndexes.at(CardsReadyAhead));
        }
        if (introDue) {
            StartAction(introAction);
        }

        // Local copies are needed because the members can change during the await, for example
        // when an earlier card's hide ends in RemoveHide.
        const Ref<CollectibleRedemptionSlotSequence> current = currentSequence;
        const int index = currentSlotIdx;
        if (current) {
            current->SetToShow(index < Count() - 1 && !unviewedIndexes.isEmpty());
            co_await UnlessCancelled(current->Execute());
        }
        if (IsCancelled()) {
            co_return true;
        }

        const auto& model = collectibleModels.at(index);
        // The new mark is cleared only after the reveal, since OnCollectibleShown reads it to
        // decide whether to start newAction.
        if (newTracker && model && newTracker->ClearNew(model->Id())) {
            CancelAction(newAction);
        }
        if (current) {
            // The hide is not awaited here, so the next card can come on while this one leaves.
            // Storing the task lets the end of the loop wait for it and CancelInternal stop it.
            slotHideTasks.append({current, HideSlot(current, index)});
        }
        // OnCollectibleShown has normally done this already. Repeating it covers a card that ended
        // before it was shown, which would otherwise stay first in unviewedIndexes and be picked
        // again.
        MarkAsViewed(index);
        firstLoopComplete = true;
    }
}

// Takes the slot by value, because the coroutine can outlive the caller's reference while it
// waits.
Task<> CollectibleRedemptionListSequence::HideSlot(Ref<CollectibleRedemptionSlotSequence> slot, int index) {
    if (upgradableBadgePanel) {
        upgradableBadgePanel->Hide();
    }
    // Leaving the map first means that a return to this card builds a fresh sequence, and SetNext
    // cannot destroy this one during its hide.
    if (const auto found = slotSequences.find(index); found != slotSequences.end() && found->second == slot) {
        slotSequences.erase(found);
    }
    if (!slot) {
        co_return;
    }
    slot->SetToHide();
    co_await UnlessCancelled(slot->Execute());
    RemoveHide(slot);
}

void CollectibleRedemptionListSequence::RemoveHide(const Ref<CollectibleRedemptionSlotSequence>& slot) {
    // By now the loop may have made another card current, so the member is cleared only if it
    // still points at this slot.
    if (slot == currentSequence) {
        currentSequence = nullptr;
    }
    slotHideTasks.removeIf([&slot](const auto& entry) { return entry.first == slot; });
    if (slot) {
        slot->Cleanup();
        Destroy(slot->Object());
    }
}

void CollectibleRedemptionListSequence::OnCollectibleShown(int index) {
    // Read before MarkAsViewed removes the index; otherwise the counter action below would never
    // start.
    const bool wasUnviewed = IsUnviewed(index);
    MarkAsViewed(index);
    const auto& model = index >= 0 && index < Count() ? collectibleModels.at(index) : nullptr;
    if (newTracker && model && newTracker->IsNew(model->Id())) {
        StartAction(newAction);
    }
    if (revealAction && (firstLoopComplete || playRevealOnFirst)) {
        StartAction(revealAction);
    }
    if (wasUnviewed && collectibleCounterAction && (firstLoopComplete || playCounterOnFirst)) {
        StartAction(collectibleCounterAction);
    }
    if (index == currentSlotIdx) {
        if (const Ref<CollectibleRedemptionSlot> slot = VisibleSlot(index)) {
            slot->SetSelected(true);
            UpdateInteractable(false);
        }
    }
    const Ref<Collectibles::CollectibleController> controller =
        currentSequence ? currentSequence->MeshController() : nullptr;
    if (typeOverlay && controller) {
        typeOverlay->SetCollectible(controller);
    }
    if (upgradableBadgePanel && model) {
        upgradableBadgePanel->Init(model);
    }
}

// Can be called repeatedly for one card: only the call that removes the index updates the slot and
// the counter.
void CollectibleRedemptionListSequence::MarkAsViewed(int index) {
    if (!unviewedIndexes.removeOne(index)) {
        return;
    }
    if (const Ref<CollectibleRedemptionSlot> slot = VisibleSlot(currentSlotIdx)) {
        slot->SetViewed(true);
    }
    RefreshCounter();
}

// Needs both the current card's cell in the strip and its mesh controller; if either is absent,
// the cell keeps its state. OnCellAdded calls it again when the cell appears.
void CollectibleRedemptionListSequence::UpdateInteractable(bool immediate) {
    const Ref<CollectibleRedemptionSlot> slot = VisibleSlot(currentSlotIdx);
    const Ref<Collectibles::CollectibleController> controller =
        currentSequence ? currentSequence->MeshController() : nullptr;
    if (!slot || !controller) {
        return;
    }
    const bool interactable = controller->HasInteractionLayer(InteractionLayer::Nested, true) ||
                              controller->HasInteractionLayer(InteractionLayer::Vfx, true);
    slot->SetInteractable(interactable, immediate);
}

// Taps.

bool CollectibleRedemptionListSequence::Iterate() {
    // A tap goes to the card on stage first. With none there, it moves on to the first unviewed
    // card, and with no card left it cancels the whole sequence.
    if (currentSequence) {
        currentSequence->Iterate();
        return true;
    }
    if (!unviewedIndexes.isEmpty()) {
        SetNext(unviewedIndexes.first());
        return true;
    }
    if (IsCancelled()) {
        return SequenceAction::Iterate();
    }
    Cancel();
    return true;
}

// A tap on the current card flips it. Another card is chosen directly if it has been seen or the
// order is not locked; a locked, unseen one only counts as a tap to continue.
void CollectibleRedemptionListSequence::OnSlotClicked(int index) {
    if (index == currentSlotIdx && currentSequence) {
        currentSequence->FlipCollectible(false);
        UpdateInteractable(false);
        return;
    }
    if (!LockOrder || !IsUnviewed(index)) {
        SetNext(index);
        // The chosen card waits for the current round to end, so a card that is still showing is
        // moved along.
        if (currentSequence && currentSequence->IsShowing()) {
            currentSequence->Iterate();
        }
        return;
    }
    Iterate();
}

void CollectibleRedemptionListSequence::CancelInternal() {
    CancelAction(introAction);
    CancelAction(revealAction);
    CancelAction(currentSequence);
    CancelAction(nextSequence);
    CancelAction(collectibleCounterAction);
    // Goes through a copy, because a cancelled hide can finish and remove its entry from
    // slotHideTasks.
    for (const auto& [slot, task] : QList(slotHideTasks)) {
        CancelAction(slot);
    }
    CancelAction(newAction);
}

// The strip.

void CollectibleRedemptionListSequence::OnCellAdded(const Ref<AutoScrollCell>& cell, int index) {
    const Ref<CollectibleRedemptionSlot> slot =
        cell ? cell->GetComponent<CollectibleRedemptionSlot>() : nullptr;
    if (!slot || index < 0 || index >= Count()) {
        return;
    }
    slot->Init(collectibleModels.at(index), {this, [this, index] { OnSlotClicked(index); }},
               {this, [this, index] { OnSlotInspect(index); }},
               {this, [this, index] { OnSlotInteract(index); }});
    // The cell's look is rebuilt from the list's state, because cells come and go as the strip
    // scrolls.
    slot->SetViewed(!IsUnviewed(index));
    slot->SetSelected(index == currentSlotIdx);
    // Must be stored before UpdateInteractable, which finds the cell through visibleSlots.
    visibleSlots[index] = slot;
    if (index == currentSlotIdx) {
        UpdateInteractable(true);
    }
}

void CollectibleRedemptionListSequence::OnCellRemoved(const Ref<AutoScrollCell>& cell, int index) {
    const Ref<CollectibleRedemptionSlot> slot =
        cell ? cell->GetComponent<CollectibleRedemptionSlot>() : nullptr;
    if (slot) {
        slot->Cleanup();
    }
    visibleSlots.erase(index);
}

// Inspect mode.

void CollectibleRedemptionListSequence::Inspect(int index, InspectMode::Mode mode) {
    // Only the card on stage can be inspected; for another index the call does nothing.
    if (index != currentSlotIdx || !currentSequence) {
        return;
    }
    const Ref<CollectibleRedemptionSlotSequence> slot = currentSequence;
    const Ref<InspectMode::InspectModeManager> inspect = InspectMode::InspectModeManager::Instance();
    if (!inspect || !slot->MeshController()) {
        return;
    }
    // The reveal screen is hidden and the card held static before inspect mode takes over its mesh
    // and camera. The first callback brings the screen back.
    SetVisible(false);
    slot->SetStatic();
    inspect->Inspect(slot->MeshController(), slot->SceneCamera(), slot->MaskedRaycaster(), slot->MeshAttach(),
                     mode, {this, [this](const auto&) { SetVisible(true); }},
                     {this, [this](const auto&) {
                          // Checked again at the time of the call, since the current card may have
                          // been cleared while inspect mode was open.
                          if (currentSequence) {
                              currentSequence->SetIdle();
                          }
                      }});
    const auto& model = collectibleModels.at(index);
    AnalyticsManager::TrackEventMetadata(
        InspectOpenEvent,
        {{"collectible_id", model ? model->Id() : QString()}, {"from", SceneNames::RedemptionCelebration()}});
    AnalyticsManager::TrackEvent(InspectOpenEvent);
}

void CollectibleRedemptionListSequence::SetVisible(bool visible) {
    if (const Ref<RedemptionCelebrationManager> manager = RedemptionCelebrationManager::Instance()) {
        manager->SetVisible(visible);
        // Tapping on is switched together with visibility, so the reveal cannot be advanced
        // through the manager while it is hidden.
        manager->EnableIterate(visible);
    }
    if (visibilityAnimator) {
        visibilityAnimator->SetTrigger(visible ? isVisibleTrigger : notVisibleTrigger);
    }
}

} // namespace Vexlin::Redemption
