#pragma once

#include "features/contests/presentation/ContestsControllerBase.h"

namespace Vexlin::Contests {

/// What the joined contest's scoring and standings tabs do after each fetch about the contest's end.
class ContestFinishedNotice {
public:
    /// Running until it is final and its prize can be claimed.
    static bool IsRunning(ContestState state, ContestRewardState rewardState);

    /// A cancelled contest's message, which leaves the screen when closed; true when it was shown.
    static bool ShowIfCancelled(ContestsControllerBase& screen, ContestState state);

    /// Tells the user once for each profile that a contest that was running has ended, then schedules the
    /// next refresh; every other fetch schedules it right away.
    static void AnnounceOrRefresh(ContestsControllerBase& screen, const QString& contestId, bool wasRunning,
                                  bool running);
};

} // namespace Vexlin::Contests
