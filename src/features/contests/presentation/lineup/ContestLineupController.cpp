/*
 * Shows the lineup of one joined contest and keeps it current. UpdateDataAsync loads the record,
 * notices when the contest has been cancelled or has finished, and passes the record to
 * UpdateView, which stores it in data and drives the lineup view and the optional feed panel.
 * Events from the view open the editor, the schedule or a card's details. Two separate timers are
 * at work: one reloads the data, the other only redraws the view when the contest is due to start.
 */
#include "features/contests/presentation/lineup/ContestLineupController.h"

#include "core/localization/I2Loc.h"
#include "core/network/ServiceLocator.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Format.h"
#include "features/contests/data/ContestsService.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Contests {
namespace {

// Counted in update intervals, not in seconds; see TryRestartDelayedUpdateView.
constexpr double StartTimerIntervals = 5;

void Open(const LayoutTemplateDataPtr& screen) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen);
}

} // namespace

void ContestLineupController::Awake() {
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
    contestLineupView->EditSelected.Add(this, &ContestLineupController::OnEditSelected);
    contestLineupView->SeeScheduleSelected.Add(this, &ContestLineupController::OnSeeScheduleSelected);
    contestLineupView->SlotSelected.Add(this, &ContestLineupController::OnSlotSelected);
    contestLineupView->SlotCardClicked.Add(this, &ContestLineupController::OnSlotCardClicked);
}

void ContestLineupController::OnDestroy() {
    // A redraw still waiting must not call UpdateView on a destroyed component.
    StopDelayedUpdateView();
    UpdateableScreenControllerBase::OnDestroy();
}

// Gives null both when no feed controller is set and when it doesn't implement the interface, so
// callers have to check the result.
IContestFeedPanel* ContestLineupController::Feed() const {
    return dynamic_cast<IContestFeedPanel*>(feedController.Get());
}

void ContestLineupController::Initialize(const Value& initializerData) {
    const QString* id = initializerData.Unbox<QString>();
    // A payload that isn't a string is turned into its text form. Only the id is stored; no load
    // starts here.
    contestId = id ? *id : initializerData.ToString();
}

void ContestLineupController::ShowDataLoading() {
    // Stopped first, since a redraw that came due during the load would replace the loading state
    // with the old record.
    StopDelayedUpdateView();
    contestLineupView->ShowLoading();
    if (IContestFeedPanel* feed = Feed()) {
        feed->HideFeed();
    }
}

void ContestLineupController::OnCanvasInvisible() {
    UpdateableScreenControllerBase::OnCanvasInvisible();
    contestLineupView->Hide();
    if (IContestFeedPanel* feed = Feed()) {
        feed->HideFeed();
    }
    // If the timer kept running, it would show the view and the feed again on a hidden canvas.
    StopDelayedUpdateView();
}

Task<bool> ContestLineupController::UpdateDataAsync(CancellationToken token) {
    if (contestId.isEmpty()) {
        co_return false;
    }
    const auto [loaded, code, error] =
        co_await contestsService->GetJoinedContestsDetailedInfo({contestId}, token);
    if (!CheckError(code, error)) {
        co_return false;
    }
    const JoinedDetailPtr record = loaded.isEmpty() ? nullptr : loaded.first();
    // Read before isInProgress is overwritten below, because the end of a contest is recognized by
    // the change from true to false between two loads.
    const bool wasInProgress = isInProgress;
    if (record) {
        const ContestState state = record->ContestDefinition().State();
        // A contest counts as in progress until it is final and its reward has reached CLAIMABLE;
        // a final contest with a lower reward state is still in progress. Both tests rely on the
        // order of the enumerators.
        isInProgress = state < ContestState::FINAL || record->RewardState() < ContestRewardState::CLAIMABLE;
        // This path returns without restarting the data refresh. The cancelled contest is still
        // drawn behind the message, whose callback leaves the screen.
        if (state == ContestState::CANCELLED) {
            ShowMessage(code, I2Loc::Get("Contests/CANCELED"), QString(),
                        I2Loc::Get("Contests/MSG_CONTEST_IS_CANCELED"), {this, [this] { NavigateBack(); }});
            UpdateView(record);
            TryRestartDelayedUpdateView();
            co_return true;
        }
    } else {
        isInProgress = false;
    }
    // Reached only when the previous load saw the contest running. A record that has disappeared
    // doesn't count as finished.
    if (wasInProgress && record && !isInProgress) {
        // The buffer holds the ids of contests whose end has been announced, so the message isn't
        // repeated for an id it still contains.
        Buffer<QString>& told = ProcessedCompletedContestsBuffer();
        if (told.Contains(contestId)) {
            RestartDelayedUpdateData(false);
        } else {
            told.Add(contestId);
            // The next data refresh is started from the message's callback, not right away as in
            // the other branches.
            ShowMessage(code, I2Loc::Get("Contests/FINISHED"), QString(),
                        I2Loc::Get("Contests/MSG_VIEW_RESULTS_HERE"),
                        {this, [this] { RestartDelayedUpdateData(false); }});
        }
    } else {
        RestartDelayedUpdateData(false);
    }
    // UpdateView has to come first, because the timer is worked out from the data it stores.
    UpdateView(record);
    TryRestartDelayedUpdateView();
    co_return true;
}

// A contest that doesn't exist or wasn't joined has nothing to show here, so those two codes lead
// back from the screen. The other codes get the check shared with other contest screens.
bool ContestLineupController::CheckError(DetailedJoinedContestsResultCode code, const QString& message) {
    switch (code) {
    case DetailedJoinedContestsResultCode::NOT_EXISTS:
        ShowError(code, QString(), I2Loc::Get("Contests/MSG_UNKNOWN_CONTEST"),
                  {this, [this] { NavigateBack(); }});
        return false;
    case DetailedJoinedContestsResultCode::NOT_JOINED:
        ShowError(code, QString(), I2Loc::Get("Contests/MSG_CONTEST_IS_NOT_JOINED"),
                  {this, [this] { NavigateBack(); }});
        return false;
    default:
        return CheckUpdateResult(code, "contest details", message);
    }
}

void ContestLineupController::UpdateView(const JoinedDetailPtr& shown) {
    data = shown;
    contestLineupView->Show(data);
    if (IContestFeedPanel* feed = Feed()) {
        // The feed is hidden both for a missing record and for one without a feed source.
        if (data && !data->FeedSourceId().isEmpty()) {
            feed->ShowFeed(data->FeedSourceId());
        } else {
            feed->HideFeed();
        }
    }
}

// Compares ids, not pointers, since each load brings a new record and an event may still carry the
// previous one.
bool ContestLineupController::IsShown(const JoinedDetailPtr& contest) const {
    return contest && data && contest->ContestDefinition().Id() == data->ContestDefinition().Id();
}

void ContestLineupController::OnEditSelected(const JoinedDetailPtr& contest) {
    // Whether the lineup can be edited is read from the stored record, not from the one the event
    // carries.
    if (!IsShown(contest) || !data->IsLineupEditable()) {
        return;
    }
    TrackContestEvent("contests.lineup.edit_lineup_clicked", contestId);
    std::optional<int> slotIndex;
    if (data->LineupSlots()) {
        const auto& slotList = *data->LineupSlots();
        // Finds the first open slot. With slots assigned, assigned, open, assigned the index is 2;
        // if every slot is assigned or there are no slots, the editor opens without an index.
        int leading = 0;
        while (leading < slotList.size() && slotList[leading]->IsAssigned()) {
            ++leading;
        }
        if (leading < slotList.size()) {
            slotIndex = leading;
        }
    }
    Open(LayoutDefinitions::GetContestLineupEditorScreen(contestId, slotIndex, false));
}

void ContestLineupController::OnSlotSelected(const JoinedDetailPtr& contest, const SlotPtr& slot) {
    if (!IsShown(contest) || !data->IsLineupEditable()) {
        return;
    }
    TrackContestEvent("contests.lineup.edit_lineup_slot_clicked", contestId);
    // Stays -1 if the slot is null or its id isn't in the current lineup; the editor is opened
    // even then.
    int position = -1;
    if (data->LineupSlots() && slot) {
        const auto& slotList = *data->LineupSlots();
        for (int index = 0; index < slotList.size(); ++index) {
            if (slotList[index]->Id() == slot->Id()) {
                position = index;
                break;
            }
        }
    }
    Open(LayoutDefinitions::GetContestLineupEditorScreen(contestId, position, false));
}

// Needs no editable lineup, so the schedule can still be opened once editing has closed.
void ContestLineupController::OnSeeScheduleSelected(const JoinedDetailPtr& contest) {
    if (!IsShown(contest)) {
        return;
    }
    TrackContestEvent("contests.lineup.schedule_clicked", contestId);
    Open(LayoutDefinitions::GetContestScheduleScreen(
        contestId, LayoutDefinitions::ContestContestScheduleScreenType::JOINED_CONTEST));
}

void ContestLineupController::OnSlotCardClicked(const JoinedDetailPtr& contest, const SlotPtr& slot,
                                                const CollectibleModelPtr& model) {
    // Works on the contest and slot from the event and doesn't compare them with the stored
    // record. A click on an unassigned slot does nothing.
    if (contest && slot && model && slot->IsAssigned()) {
        ShowCardDetails(*contest, *slot);
    }
}

void ContestLineupController::StopDelayedUpdateView() {
    delayedUpdateViewCoroutine.Stop();
}

void ContestLineupController::TryRestartDelayedUpdateView() {
    StopDelayedUpdateView();
    if (!data || data->ContestDefinition().IsStarted()) {
        return;
    }
    const double seconds =
        (data->ContestDefinition().Time() - ServiceLocator::DateTimeProvider().UtcNow()).TotalSeconds();
    const double interval = UpdateInterval();
    // With an interval of 60 seconds the limit is 300: a start 240 seconds away sets the timer,
    // one 400 seconds away is left to a later load, which calls this again. An interval of zero or
    // less sets the timer at any distance.
    if (interval <= 0 || seconds < StartTimerIntervals * interval) {
        delayedUpdateViewCoroutine = DelayedUpdateView(seconds);
    }
}

Routine ContestLineupController::DelayedUpdateView(double seconds) {
    // Zero or negative seconds mean the start time has come although the record didn't count as
    // started, so the redraw happens without a wait.
    if (seconds > 0) {
        co_await DelayScaled(Seconds(seconds));
    }
    // Redraws the record already held, without loading anything, and doesn't set the timer again.
    UpdateView(data);
}

} // namespace Vexlin::Contests
