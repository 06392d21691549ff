/*
 * Loads one joined contest, lets its slots be refilled on local copies and sends the result to the
 * contests service. The first successful load wraps the loaded slots in editable copies; picks and
 * clears change those copies and then go through SelectLineupCardFor, which redraws the view,
 * recomputes Confirm, rearms the start timer and points the card picker at a slot. Confirming
 * collects the changed slots and the full lineup, asks first when the contest has started under
 * limited swapping, and then saves. Later refreshes leave the edits alone, but still close the
 * editor through a message once the contest is cancelled, over or locked.
 */
#include "features/contests/presentation/lineup/ContestLineupEditorController.h"

#include "cards/collectibles/CollectibleModel.h"
#include "core/localization/I2Loc.h"
#include "core/network/ServiceLocator.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/detail/CollectibleDetailsOpener.h"
#include "features/contests/data/ContestsService.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Contests {
namespace {

/// A start closer than this many refresh intervals gets a timer of its own.
constexpr double StartTimerIntervals = 5;

// Takes the run-time class through the virtual metaObject(), for use in failure texts; the object
// must not be null.
QString ClassName(const QObject* object) {
    return object->metaObject()->className();
}

} // namespace

void ContestLineupEditorController::Awake() {
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
    // Without its view the editor draws nothing, and without its picker no card can be picked; either is
    // reported.
    if (contestLineupEditorView) {
        contestLineupEditorView->SlotSelected.Add(this, &ContestLineupEditorController::OnSlotSelected);
        contestLineupEditorView->SlotClearClicked.Add(this,
                                                      &ContestLineupEditorController::OnSlotClearClicked);
        contestLineupEditorView->SlotCardClicked.Add(this, &ContestLineupEditorController::OnSlotCardClicked);
        contestLineupEditorView->Confirmed.Add(this, &ContestLineupEditorController::OnConfirmed);
        contestLineupEditorView->Rejected.Add(this, &ContestLineupEditorController::OnRejected);
        contestLineupEditorView->Cleared.Add(this, &ContestLineupEditorController::OnCleared);
    }
}

void ContestLineupEditorController::OnDestroy() {
    if (contestLineupEditorView) {
        contestLineupEditorView->Hide();
    }
    // The timer's routine reads the contest and the view, so it is stopped before the base class
    // tears the screen down.
    StopDelayedUpdateContestState();
    UpdateableScreenControllerBase::OnDestroy();
}

void ContestLineupEditorController::Initialize(const Value& initializerData) {
    using Data = std::tuple<QString, std::optional<int>, bool>;
    // Unbox gives null when the value holds another type; the editor then has an empty contest id,
    // no preselected slot, and goes back after a save.
    const Data* data = initializerData.Unbox<Data>();
    contestId = data ? std::get<0>(*data) : QString();
    slotIndex = data ? std::get<1>(*data) : std::nullopt;
    navigateToLineupOnConfirm = data && std::get<2>(*data);
    // The old contest has to go before ShowDataLoading, which shows the loading state only when
    // there is none, and before the load, which builds new slots only then.
    contest = nullptr;
    editableSlots.clear();
    hasEditableSlots = false;
    if (!updateOnCanvasBecomeVisible) {
        ShowDataLoading();
        StartUpdateData();
    }
}

void ContestLineupEditorController::ShowDataLoading() {
    StopDelayedUpdateContestState();
    // With a contest already on screen a refresh stays silent, so that neither the open picker nor
    // the edits are covered by a loading screen.
    if (!contest) {
        if (contestCardSelectionController) {
            contestCardSelectionController->CancelSelection();
        }
        if (contestLineupEditorView) {
            contestLineupEditorView->ShowLoading();
        }
    }
}

void ContestLineupEditorController::OnCanvasInvisible() {
    UpdateableScreenControllerBase::OnCanvasInvisible();
    // Stopped so that the start timer can't raise its message over a screen the user has left.
    StopDelayedUpdateContestState();
}

Task<bool> ContestLineupEditorController::UpdateDataAsync(CancellationToken token) {
    const auto [data, code, error] =
        co_await contestsService->GetJoinedContestsDetailedInfo({contestId}, token);
    if (!CheckError(code, error)) {
        co_return false;
    }
    RestartDelayedUpdateData(false);
    const Ptr<IJoinedContestDetailedInfo> loaded = data.isEmpty() ? nullptr : data.first();
    // These branches depend on their order: FINAL with a reward also passes the test for states
    // past IN_PROGRESS, which relies on the order of the enum, so the narrower case comes first.
    // An empty answer skips them all.
    if (loaded) {
        const IContestInfo& definition = loaded->ContestDefinition();
        const ContestState state = definition.State();
        const ContestRewardState reward = loaded->RewardState();
        if (state == ContestState::CANCELLED) {
            ShowMessage(code, I2Loc::Get("Contests/CANCELED"), QString(),
                        I2Loc::Get("Contests/MSG_CONTEST_IS_CANCELED"),
                        {this, [this, loaded] { NavigateToInProgress(loaded); }});
        } else if (state == ContestState::FINAL &&
                   (reward == ContestRewardState::CLAIMABLE || reward == ContestRewardState::CLAIMED)) {
            ProcessedCompletedContestsBuffer().Add(contestId);
            ShowMessage(code, I2Loc::Get("Contests/FINISHED"), QString(),
                        I2Loc::Get("Contests/MSG_VIEW_RESULTS_HERE"), {this, [this] { NavigateBack(); }});
        } else if (state > ContestState::IN_PROGRESS) {
            // Past IN_PROGRESS without a reward to claim or already claimed: the contest is over,
            // but there are no results to point to, so the text differs and the id isn't added to
            // the processed ones.
            ShowMessage(code, I2Loc::Get("Contests/FINISHED"), QString(),
                        I2Loc::Get("Contests/MSG_CONTEST_ENDED"), {this, [this] { NavigateBack(); }});
        } else if (definition.IsStarted() && !loaded->IsLineupEditable()) {
            ShowMessage(code, I2Loc::Get("Contests/REASSIGNMENT_FORBIDDEN"), QString(),
                        I2Loc::Get("Contests/MSG_CONTEST_ALREADY_STARTED"),
                        {this, &ContestLineupEditorController::OnRejected});
        }
    }
    // UpdateView rebuilds the editable slots from the loaded ones and would drop whatever the user
    // has changed, so it runs only until a contest is held. The checks above still see the fresh
    // data each time.
    if (!contest) {
        UpdateView(data, slotIndex);
    }
    co_return true;
}

bool ContestLineupEditorController::CheckError(DetailedJoinedContestsResultCode code,
                                               const QString& message) {
    // This result gets its own notice and leaves the screen; the other codes are judged by the
    // shared check. False makes UpdateDataAsync stop before it touches the contest.
    if (code == DetailedJoinedContestsResultCode::COMING_SOON) {
        ShowComingSoonAndGoBack();
        return false;
    }
    return CheckUpdateResult(code, "contest details", message);
}

void ContestLineupEditorController::UpdateView(const QList<Ptr<IJoinedContestDetailedInfo>>& data,
                                               std::optional<int> index) {
    contest = data.isEmpty() ? nullptr : data.first();
    editableSlots.clear();
    // The flag tells a contest that came without a slot list from one whose list is empty;
    // editableSlots is empty in both cases.
    hasEditableSlots = false;
    if (contest && contest->DetailedLineupSlots()) {
        for (const auto& slot : *contest->DetailedLineupSlots()) {
            editableSlots.append(std::make_shared<EditableContestSlot>(slot));
        }
        hasEditableSlots = true;
    }
    // The index is a position in the list, not a slot id. With 5 slots, 0 to 4 open the picker at
    // once; 5, -1 or no index show the lineup with nothing selected.
    if (index && *index >= 0 && *index < editableSlots.size()) {
        SelectLineupCardFor(contest, editableSlots[*index]);
    } else {
        SelectLineupCardFor(contest, nullptr);
    }
}

int ContestLineupEditorController::ChangedSlotCount() const {
    return static_cast<int>(
        std::ranges::count_if(editableSlots, [](const auto& slot) { return slot->IsChanged(); }));
}

// Counts how often each card is placed in the edited lineup: A, A, B and an empty slot give {A: 2,
// B: 1}. No value means that no slots are loaded, while an empty map means that no slot is filled.
std::optional<QHash<QString, int>> ContestLineupEditorController::AssignedCardIdList() const {
    if (!hasEditableSlots) {
        return std::nullopt;
    }
    QHash<QString, int> counts;
    for (const auto& slot : editableSlots) {
        if (slot->IsAssigned()) {
            counts[slot->AssignedCardId()] += 1;
        }
    }
    return counts;
}

// Counts the placements that the edited lineup has beyond the saved one, card by card and
// regardless of slot. Saved A, B and edited A, C, C gives 0 for A and 2 for C, so 2. Moving a card
// to another slot, or only clearing slots, therefore costs nothing.
int ContestLineupEditorController::ReassignedSlotCount() const {
    if (!contest || !contest->LineupSlots() || !hasEditableSlots ||
        std::ranges::none_of(editableSlots,
                             [](const auto& slot) { return slot->IsChanged() && slot->IsAssigned(); })) {
        return 0;
    }
    QHash<QString, int> saved;
    for (const auto& slot : *contest->LineupSlots()) {
        if (slot->IsAssigned()) {
            saved[slot->AssignedCardId()] += 1;
        }
    }
    int reassigned = 0;
    const auto edited = AssignedCardIdList().value_or(QHash<QString, int>());
    for (auto entry = edited.cbegin(); entry != edited.cend(); ++entry) {
        // A card missing from the saved lineup reads as 0 there, and max keeps a card that was
        // removed from offsetting one that was added.
        reassigned += std::max(0, entry.value() - saved.value(entry.key()));
    }
    return reassigned;
}

// No value means that there is no limit to show, or no contest. The result can be negative, which
// the view takes as too many changes.
std::optional<int> ContestLineupEditorController::RemainingSwapCount() const {
    if (!contest) {
        return std::nullopt;
    }
    const IContestInfo& definition = contest->ContestDefinition();
    const std::optional<int> limit = definition.CardSwapLimit();
    if (!limit) {
        return std::nullopt;
    }
    // Reached only when a limit is set. The 0 here doesn't mean used up: GetNextSlotToEdit and the
    // view both treat QUICKPLAY apart from the count.
    if (definition.CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY) {
        return 0;
    }
    const int used = definition.CardSwapCount();
    // In a charged contest the unsaved edits count as well: limit 5, 3 used and 3 reassigned gives
    // -1. Before that, filling the lineup is free, so only the used swaps are taken off, and the
    // result stops at 0.
    return contest->IsCharged() ? *limit - used - ReassignedSlotCount() : std::max(0, *limit - used);
}

void ContestLineupEditorController::UpdateConfirmButton() {
    if (!contestLineupEditorView) {
        return;
    }
    // A negative swap count doesn't disable the button: the view keeps it clickable and answers
    // the click with the limit popup.
    contestLineupEditorView->SetConfirmEnabled(hasEditableSlots && ChangedSlotCount() > 0 && contest &&
                                               contest->IsLineupEditable());
}

// Common redraw after a load, a selection or an edit. The slot must already carry its new card,
// since the swap count, the Confirm state and the card counts for the picker are all computed here
// from the editable slots. A null slot closes the picker.
void ContestLineupEditorController::SelectLineupCardFor(const Ptr<IJoinedContestDetailedInfo>& shown,
                                                        const SlotDetailPtr& slot) {
    SlotDetailList slotList;
    // The view gets the editable objects themselves under their interface type, so it reads the
    // edited cards and not the saved ones.
    for (const auto& editable : editableSlots) {
        slotList.append(editable);
    }
    if (contestLineupEditorView) {
        contestLineupEditorView->Show(shown, slotList, RemainingSwapCount(), slot);
    }
    UpdateConfirmButton();
    TryRestartDelayedUpdateContestState();
    if (!contestCardSelectionController) {
        return;
    }
    if (slot) {
        // The picker gets the card counts of the lineup as edited, together with the contest's
        // limits on copies and boost, and reports back through the two callbacks.
        contestCardSelectionController->SelectCardFor(
            slot, AssignedCardIdList(), shown ? shown->CardInstanceLimit() : std::nullopt,
            shown ? shown->MaxCardBoost() : std::nullopt,
            {this, &ContestLineupEditorController::OnCardSelected},
            {this, &ContestLineupEditorController::OnCardSelectionCancelled});
    } else {
        contestCardSelectionController->CancelSelection();
    }
}

EditableSlotPtr ContestLineupEditorController::EditableSlotWithId(int id) const {
    const auto found =
        std::ranges::find_if(editableSlots, [id](const auto& slot) { return slot->Id() == id; });
    return found == editableSlots.end() ? nullptr : *found;
}

void ContestLineupEditorController::OnSlotSelected(const SlotPtr& slot) {
    if (!contest || !slot) {
        return;
    }
    // The loaded slot is looked up, and then its editable copy is edited.
    SlotDetailPtr loaded;
    if (contest->DetailedLineupSlots()) {
        for (const auto& candidate : *contest->DetailedLineupSlots()) {
            if (candidate->Id() == slot->Id()) {
                loaded = candidate;
                break;
            }
        }
    }
    // A slot whose id isn't part of the contest ends as null, which still redraws the lineup and
    // closes the picker.
    SelectLineupCardFor(contest, loaded ? EditableSlotWithId(loaded->Id()) : nullptr);
}

void ContestLineupEditorController::OnSlotClearClicked(const SlotPtr& slot) {
    if (!contest || !hasEditableSlots || !slot) {
        return;
    }
    if (const EditableSlotPtr editable = EditableSlotWithId(slot->Id())) {
        // The null id marks the slot as emptied. If it was saved with a null id too, it is back to
        // unchanged and no longer counts towards Confirm.
        editable->SetNewAssignedCardId(QString());
        SelectLineupCardFor(contest, editable);
    }
}

// Opens the details of all placed cards, starting at the clicked one. Empty slots are left out, so
// the start is a position among the filled ones: for A, empty, B a click on B passes [A, B] and 1.
void ContestLineupEditorController::OnSlotCardClicked(const SlotPtr& slot, const CollectibleModelPtr& model) {
    if (!slot || !slot->IsAssigned() || !model) {
        return;
    }
    QStringList ids;
    int startIndex = -1;
    for (const auto& editable : editableSlots) {
        if (!editable->IsAssigned()) {
            continue;
        }
        // The start is matched by slot id and not by card id, so that with the same card in two
        // slots the clicked one opens.
        if (startIndex < 0 && editable->Id() == slot->Id()) {
            startIndex = static_cast<int>(ids.size());
        }
        ids.append(editable->AssignedCardId());
    }
    ShowCardDetails(ids, startIndex);
}

// The pick is written to the slot first, because GetNextSlotToEdit counts the swaps left with this
// card already in place. A null slot leads to no next slot and so closes the picker.
void ContestLineupEditorController::OnCardSelected(const SlotDetailPtr& slot,
                                                   const CollectibleModelPtr& model) {
    if (slot && model) {
        if (const EditableSlotPtr editable = EditableSlotWithId(slot->Id())) {
            editable->SetNewAssignedCardId(model->Id());
            editable->newAssignedCardCollectibleModel = model;
            editable->collectibleModel = model;
        }
    }
    SelectLineupCardFor(contest, GetNextSlotToEdit(slot));
}

// Looks for the next empty slot after the current one, and at the end of the list goes round to
// the first. With 1 empty, 2 current, 3 filled and 4 empty, the candidates are 1, 2 and 4, and the
// answer is 4; with 4 filled it would be 1.
SlotDetailPtr ContestLineupEditorController::GetNextSlotToEdit(const SlotDetailPtr& currentSlot) const {
    if (!currentSlot || !hasEditableSlots) {
        return nullptr;
    }
    const std::optional<int> remaining = RemainingSwapCount();
    // No further slot is offered once the swaps are spent, except under QUICKPLAY, where
    // RemainingSwapCount gives 0 whatever has been changed.
    if (remaining &&
        (*remaining < 0 || (*remaining == 0 && contest->ContestDefinition().CardsSwappingType() !=
                                                   ContestCardsSwappingType::QUICKPLAY))) {
        return nullptr;
    }
    QList<EditableSlotPtr> candidates;
    for (const auto& slot : editableSlots) {
        // The current slot has just been filled as a rule, but has to stay in the list as the
        // point from which the search goes on.
        if (!slot->IsAssigned() || slot->Id() == currentSlot->Id()) {
            candidates.append(slot);
        }
    }
    const auto current =
        std::ranges::find_if(candidates, [&](const auto& slot) { return slot->Id() == currentSlot->Id(); });
    if (current == candidates.end()) {
        return nullptr;
    }
    if (current + 1 != candidates.end()) {
        return *(current + 1);
    }
    // If the current slot is the only candidate and is filled, it is also the first, and the test
    // keeps it from being offered again.
    return !candidates.first()->IsAssigned() ? candidates.first() : nullptr;
}

void ContestLineupEditorController::OnCardSelectionCancelled() {
    if (contestLineupEditorView) {
        // Draws the view directly instead of through SelectLineupCardFor, which would tell the
        // picker to cancel a selection that it has just reported as cancelled.
        SlotDetailList slotList(editableSlots.cbegin(), editableSlots.cend());
        contestLineupEditorView->Show(contest, slotList, RemainingSwapCount(), nullptr);
        contestLineupEditorView->SetConfirmEnabled(false);
    }
    TryRestartDelayedUpdateContestState();
}

void ContestLineupEditorController::OnCleared() {
    if (!contest || !hasEditableSlots) {
        return;
    }
    // In a started QUICKPLAY contest the cards saved earlier are locked. If A was saved in slot 1
    // and B was placed in an empty slot 2 since, only slot 2 is cleared.
    const bool lockedStart =
        contest->ContestDefinition().CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY &&
        contest->ContestDefinition().IsStarted();
    QList<EditableSlotPtr> toClear;
    for (const auto& slot : editableSlots) {
        if (slot->IsAssigned() && (!lockedStart || slot->OriginalAssignedCardId().isEmpty())) {
            toClear.append(slot);
        }
    }
    // With nothing to clear, the selection and an open picker stay as they are.
    if (toClear.isEmpty()) {
        return;
    }
    for (const auto& slot : toClear) {
        slot->SetNewAssignedCardId(QString());
    }
    // The picker goes straight to the first empty slot, so that the user can start filling the
    // lineup again.
    const auto empty =
        std::ranges::find_if(editableSlots, [](const auto& slot) { return !slot->IsAssigned(); });
    SelectLineupCardFor(contest, empty == editableSlots.end() ? nullptr : *empty);
}

void ContestLineupEditorController::OnConfirmed() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    // When the popup is shown, its callback does the saving and declining does nothing. Without a
    // popup, or without a popup manager, the lineup is saved at once.
    const bool showing = popups && popups->InstantiateContestRestrictedPopup(
                                       {this, &ContestLineupEditorController::AssignSlots}, {});
    if (!showing) {
        AssignSlots();
    }
}

void ContestLineupEditorController::AssignSlots() {
    if (!contest || !hasEditableSlots) {
        return;
    }
    // Refreshes pause while the user confirms and the request runs; cancelling the question or
    // closing a retry message starts them again.
    StopDelayedUpdateData();
    if (ChangedSlotCount() == 0) {
        LeaveEditing();
        return;
    }
    // Holds only the slots that differ from the saved lineup, with the new card and its model; a
    // cleared slot is in it with a null id. If an id came twice, the first would count.
    AssignedCardMap changed;
    for (const auto& slot : editableSlots) {
        if (slot->IsChanged() && !changed.Contains(slot->Id())) {
            changed.Set(slot->Id(), {slot->NewAssignedCardId(), slot->collectibleModel});
        }
    }
    // The changed slots are copied now, but the full lineup, unchanged slots included, is read
    // from editableSlots when the save runs, which may be after the question is answered.
    const auto save = [this, changed] {
        LineupMap lineup;
        for (const auto& slot : editableSlots) {
            lineup.Set(slot->Id(), slot->AssignedCardId());
        }
        AssignLineupSlotsAsync(contest, changed, lineup);
    };
    const ContestCardsSwappingType swapping = contest->ContestDefinition().CardsSwappingType();
    // Changes cost nothing under UNLIMITED or before the start, so only a started contest of
    // another type asks first.
    if (swapping == ContestCardsSwappingType::UNLIMITED || !contest->ContestDefinition().IsStarted()) {
        save();
        return;
    }
    ShowConfirmation(I2Loc::Get("Contests/CONFIRM_LINEUP"), QString(),
                     I2Loc::Get("Contests/MSG_SURE_TO_CHANGE_LINEUP"), {this, save},
                     {this, [this] { RestartDelayedUpdateData(false); }}, "Common/Yes", "Common/Cancel");
}

// The arguments are taken by value because the coroutine still needs them after its first
// suspension, when the caller's own variables may be gone.
Task<> ContestLineupEditorController::AssignLineupSlotsAsync(Ptr<IJoinedContestDetailedInfo> saved,
                                                             AssignedCardMap assignedCardIdList,
                                                             LineupMap lineup) {
    // Read before the request, so that the event tracked afterwards tells a first lineup from an
    // edit by the state before this save.
    const bool isCharged = saved->IsCharged();
    AssignLineupSlotsResultCode code;
    QString error;
    {
        // The guard's block ends before the result is handled, so the full-screen loading is gone
        // when a popup or another screen appears.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        std::tie(std::ignore, code, error) =
            co_await contestsService->AssignLineupSlots(saved->InstanceId(), assignedCardIdList, lineup);
    }
    if (code == AssignLineupSlotsResultCode::SUCCESS) {
        OnLineupChanged(saved, isCharged);
    } else if (code == AssignLineupSlotsResultCode::COMING_SOON) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->Instantiate(I2Loc::Get("Common/Coming Soon"));
        }
    } else {
        ShowAssignError(code, error);
    }
}

void ContestLineupEditorController::OnLineupChanged(const Ptr<IJoinedContestDetailedInfo>& saved,
                                                    bool isCharged) {
    const IContestInfo& definition = saved->ContestDefinition();
    if (isCharged) {
        TrackContestEvent("contests.lineup.confirm_edit", contestId);
    } else {
        TrackContestEvent("contests.lineup.confirm_lineup", contestId,
                          {"contest_started", definition.IsStarted() ? "True" : "False"});
    }
    if (navigateToLineupOnConfirm) {
        // The editor is taken off the stack, so going back from the lineup tab doesn't lead into
        // it again.
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetJoinedContestScreen(
                                            LayoutDefinitions::JoinedContestScreenTab::LINEUP, contestId,
                                            definition.SeasonType(), definition.Season()),
                                        {.removeCurrentFromStack = true});
    } else {
        LeaveEditing();
    }
}

void ContestLineupEditorController::ShowAssignError(AssignLineupSlotsResultCode code, const QString& error) {
    // Closing the message resumes the refreshes that AssignSlots stopped. The contest is still
    // held, so the edits survive and the user can correct them.
    const PopupCallback retry{this, [this] { RestartDelayedUpdateData(true); }};
    const auto show = [&](const char* message, PopupCallback onClose) {
        ShowError(code, QString(), I2Loc::Get(message), std::move(onClose));
    };
    switch (code) {
    case AssignLineupSlotsResultCode::NOT_ENOUGH_SWAPS:
        show("Contests/MSG_REDUCE_YOUR_CHANGES", retry);
        break;
    case AssignLineupSlotsResultCode::ALREADY_FINISHED:
        // Nothing can be corrected after the end, so this case leaves the editor instead of
        // resuming.
        show("Contests/MSG_CONTEST_ENDED_TO_EDIT", {this, [this] { NavigateBack(); }});
        break;
    case AssignLineupSlotsResultCode::INELIGIBLE_BOOST:
        show("Contests/MSG_EXCEEDED_BOOST_LIMIT", retry);
        break;
    case AssignLineupSlotsResultCode::OUT_OF_CARD_INSTANCE_LIMIT:
        show("Contests/MSG_EXCEEDED_DUPLICATE_CARDS", retry);
        break;
    case AssignLineupSlotsResultCode::MISSING_CARD:
        show("Contests/MSG_MISSING_CARD", retry);
        break;
    default:
        ShowError(code, FailureText(ClassName(this), code, "update lineup slots", error), QString(), retry);
        break;
    }
}

void ContestLineupEditorController::OnRejected() {
    LeaveEditing();
}

// Emptying the slots and the flag first makes a late confirm, clear or pick callback do nothing to
// the lineup while the screen is closing.
void ContestLineupEditorController::LeaveEditing() {
    editableSlots.clear();
    hasEditableSlots = false;
    NavigateBack();
}

// Replaces the editor with the list of joined contests; a null contest gives an empty id.
void ContestLineupEditorController::NavigateToInProgress(const Ptr<IJoinedContestDetailedInfo>& shown) {
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetContestsScreen(LayoutDefinitions::ContestsScreenTab::JOINED_CONTESTS,
                                             shown ? shown->ContestDefinition().Id() : QString()),
        {.removeCurrentFromStack = true});
}

void ContestLineupEditorController::StopDelayedUpdateContestState() {
    delayedUpdateContestStateCoroutine.Stop();
}

void ContestLineupEditorController::TryRestartDelayedUpdateContestState() {
    StopDelayedUpdateContestState();
    if (!contest || contest->ContestDefinition().IsStarted()) {
        return;
    }
    const double seconds =
        (contest->ContestDefinition().Time() - ServiceLocator::DateTimeProvider().UtcNow()).TotalSeconds();
    const double interval = UpdateInterval();
    // With an interval of 30 seconds, a start less than 150 seconds away gets the timer. Without
    // periodic refreshes (interval 0 or less) it is set however far off the start is.
    if (interval <= 0 || seconds < StartTimerIntervals * interval) {
        delayedUpdateContestStateCoroutine = DelayedUpdateContestState(seconds);
    }
}

Routine ContestLineupEditorController::DelayedUpdateContestState(double seconds) {
    if (seconds > 0) {
        co_await DelayScaled(Seconds(seconds));
    }
    // Checked again after the wait, since Initialize may have dropped the contest in the meantime.
    if (!contest) {
        co_return;
    }
    const IContestInfo& definition = contest->ContestDefinition();
    if (definition.CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY && definition.IsStarted() &&
        !contest->IsLineupEditable()) {
        ShowMessage(0, I2Loc::Get("Contests/REASSIGNMENT_FORBIDDEN"), QString(),
                    I2Loc::Get("Contests/MSG_CONTEST_ALREADY_STARTED"),
                    {this, &ContestLineupEditorController::OnRejected});
    }
    // Needed even if the number is the same: the view redraws in full, and its text and blocked
    // slots depend on whether the contest has started.
    if (contestLineupEditorView) {
        contestLineupEditorView->SetRemainingSwapCount(RemainingSwapCount());
    }
    UpdateConfirmButton();
}

} // namespace Vexlin::Contests
