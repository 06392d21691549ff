/*
 * Tells the user that a contest was cancelled or has ended, and keeps the screen's delayed refresh
 * going around that message.
 */
#include "features/contests/presentation/ContestFinishedNotice.h"

#include "core/localization/I2Loc.h"

namespace Vexlin::Contests {

// Either condition is enough: a contest past RANKING still counts as running while its reward is
// below CLAIMABLE. Both comparisons depend on the order of the enum values.
bool ContestFinishedNotice::IsRunning(ContestState state, ContestRewardState rewardState) {
    return state <= ContestState::RANKING || rewardState < ContestRewardState::CLAIMABLE;
}

bool ContestFinishedNotice::ShowIfCancelled(ContestsControllerBase& screen, ContestState state) {
    if (state != ContestState::CANCELLED) {
        return false;
    }
    screen.ShowMessage(-1, I2Loc::Get("Contests/CANCELED"), QString(),
                       I2Loc::Get("Contests/MSG_CONTEST_IS_CANCELED"),
                       {&screen, [&screen] { screen.NavigateBack(); }});
    return true;
}

// Each path leads to one restart of the refresh, at once or when the popup closes, so the screen
// does not refresh behind the message.
void ContestFinishedNotice::AnnounceOrRefresh(ContestsControllerBase& screen, const QString& contestId,
                                              bool wasRunning, bool running) {
    if (!wasRunning || running || contestId.isEmpty()) {
        screen.RestartDelayedUpdateData(false);
        return;
    }
    Buffer<QString>& told = ContestsControllerBase::ProcessedCompletedContestsBuffer();
    if (told.Contains(contestId)) {
        screen.RestartDelayedUpdateData(false);
        return;
    }
    // Recorded before the popup opens, so a further fetch that arrives while it is up does not
    // announce the contest again.
    told.Add(contestId);
    screen.ShowMessage(-1, I2Loc::Get("Contests/FINISHED"), QString(),
                       I2Loc::Get("Contests/MSG_VIEW_RESULTS_HERE"),
                       {&screen, [&screen] { screen.RestartDelayedUpdateData(false); }});
}

} // namespace Vexlin::Contests
