#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/timedclaimables/business/TimedClaimable.h"
#include "features/timedclaimables/data/TimedClaimableService.h"

namespace Vexlin::TimedClaimables {

/// The free timed rewards: fetches what the user is offered, picks the one that screens show, and claims and
/// delivers it. Calls are not merged: every fetch asks the server, and the last to finish sets the cache.
class TimedClaimableManager : public StartupSingleton<TimedClaimableManager>, public IStartupSystemAsync {
public:
    using ClaimResultCode = TimedClaimableService::ClaimResultCode;

    struct ClaimResult {
        TimedClaimablePtr claimable;
        ClaimResultCode code = ClaimResultCode::UNKNOWN_ERROR;
        QString message;
    };

    TimedClaimableManager();

    std::optional<bool> Enabled() const override { return true; }
    /// Fetches nothing: the first fetch waits for a screen to ask.
    Task<bool> StartupAsync() override;

    /// Possibly empty, never failing. `visibleOnly` drops rewards that neither can be claimed nor show
    /// their countdown.
    Task<QList<TimedClaimablePtr>> FetchAsync(bool visibleOnly);
    Task<QList<TimedClaimablePtr>> FetchCachedAsync();
    Task<QList<TimedClaimablePtr>> FetchClaimableOnly(bool forceRefresh);
    /// The first claimable reward in the server's order, else the one that is claimable soonest.
    Task<TimedClaimablePtr> FetchCurrentTimedClaimableAsync();

    /// Claims and delivers: the celebration, the profile, and the events.
    Task<ClaimResult> ClaimAsync(TimedClaimablePtr timedClaimable);
    Task<ClaimResult> ClaimAsync(QString timedClaimableId);

    const std::optional<QList<TimedClaimablePtr>>& CachedTimedClaimables() const {
        return cachedTimedClaimables;
    }

    /// Of those not claimable, the one claimable soonest; the first among equals.
    static TimedClaimablePtr SoonestWaiting(const QList<TimedClaimablePtr>& claimables);

private:
    void AnnounceNextReady(const QList<TimedClaimablePtr>& claimables);

    std::optional<QList<TimedClaimablePtr>> cachedTimedClaimables;
    /// Counts the sessions ended, so that an answer asked for in an earlier one is not kept.
    int sessionsEnded = 0;
};

} // namespace Vexlin::TimedClaimables
