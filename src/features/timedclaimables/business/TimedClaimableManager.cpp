/*
 * Fetches the user's rewards, joins each with its claim, and carries a claim through from the
 * server call to the events. A fetch stores its list and then announces the soonest waiting
 * reward; the other fetch methods build on that list. A claim runs in a fixed order: server call,
 * acquisition, progression, profile, then analytics and event. The cache and the count of ended
 * sessions are the shared state, and both are touched around suspension points, so a sign-out can
 * fall in the middle of a fetch.
 */
#include "features/timedclaimables/business/TimedClaimableManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "core/session/AuthorizationManager.h"
#include "engine/tasks/Yield.h"
#include "engine/time/Clock.h"
#include "features/profile/business/ProfileManager.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/timedclaimables/business/TimedClaimableEvents.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::TimedClaimables {
namespace {

// An empty id stands for a missing profile manager; the request is still sent with it.
QString CurrentProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

} // namespace

TimedClaimableManager::TimedClaimableManager() {
    // The rewards of the user whose session ended are not the next user's.
    AuthorizationManager::SignedOut.Add(this, [this] {
        // Clearing the cache covers only lists already stored. The count covers a fetch that is
        // suspended at this moment and would otherwise fill the cache again.
        ++sessionsEnded;
        cachedTimedClaimables.reset();
    });
}

Task<bool> TimedClaimableManager::StartupAsync() {
    co_await Yield();
    co_return true;
}

Task<QList<TimedClaimablePtr>> TimedClaimableManager::FetchAsync(bool visibleOnly) {
    // Must be read before the await, since a sign-out during the wait changes the member.
    const int session = sessionsEnded;
    const std::optional<TimedClaimableResponse> response =
        co_await TimedClaimableService::Instance()->FetchTimedClaimablesAsync(CurrentProfileId());
    QList<TimedClaimablePtr> claimables;
    // A failed answer leaves the earlier cache in place and announces nothing.
    if (!response || !response->TimedClaimables) {
        co_return claimables;
    }
    for (const TimedClaimableData& data : *response->TimedClaimables) {
        std::optional<TimedClaim> claim;
        if (response->TimedClaims) {
            // Without an entry `claim` stays empty, which makes the reward count as never claimed.
            if (const TimedClaimData* record = response->TimedClaims->Find(data.Id)) {
                claim.emplace(*record);
            }
        }
        // The record is copied into an object of its own, because the response ends with this
        // coroutine while the claimables live on.
        auto claimable = std::make_shared<TimedClaimable>(std::make_shared<const TimedClaimableData>(data),
                                                          std::move(claim));
        if (visibleOnly && !claimable->IsVisible()) {
            continue;
        }
        claimables.append(std::move(claimable));
    }
    // If the count was 0 at the start and a sign-out made it 1, the list belongs to the former
    // user: it is neither cached, announced nor returned.
    if (session != sessionsEnded) {
        co_return {};
    }
    // Stored before the announcement, so an event handler that reads the cache finds the new list.
    cachedTimedClaimables = claimables;
    AnnounceNextReady(claimables);
    co_return claimables;
}

void TimedClaimableManager::AnnounceNextReady(const QList<TimedClaimablePtr>& claimables) {
    // A standard exception thrown here is logged and goes no further, so the fetch still returns
    // its list.
    try {
        const TimedClaimablePtr next = SoonestWaiting(claimables);
        if (!next) {
            return;
        }
        // Local time, as the event expects; the spotlight time in TimedClaimable is in UTC
        // instead.
        const DateTime ready = Clock::Now() + next->TimeUntilNextClaim();
        if (ready > Clock::Now()) {
            GlobalEventDispatcher::Dispatcher().Dispatch(CoinRewardReadyEvent(ready, next->Id()));
        }
    } catch (const std::exception& error) {
        VELog::LogError(QString("Error getting claimables: ") + error.what());
    }
}

TimedClaimablePtr TimedClaimableManager::SoonestWaiting(const QList<TimedClaimablePtr>& claimables) {
    TimedClaimablePtr soonest;
    for (const TimedClaimablePtr& claimable : claimables) {
        if (!claimable || claimable->IsClaimable()) {
            continue;
        }
        // The strict comparison keeps the earlier entry on a tie: of waits of 5, 2 and 2 hours,
        // the second reward is chosen.
        if (!soonest || claimable->TimeUntilNextClaim() < soonest->TimeUntilNextClaim()) {
            soonest = claimable;
        }
    }
    return soonest;
}

Task<QList<TimedClaimablePtr>> TimedClaimableManager::FetchCachedAsync() {
    // A cached empty list is an answer too and is returned without asking the server again.
    if (cachedTimedClaimables) {
        co_return *cachedTimedClaimables;
    }
    co_return co_await FetchAsync(true);
}

Task<QList<TimedClaimablePtr>> TimedClaimableManager::FetchClaimableOnly(bool forceRefresh) {
    const QList<TimedClaimablePtr> all =
        forceRefresh ? co_await FetchAsync(true) : co_await FetchCachedAsync();
    QList<TimedClaimablePtr> claimable;
    for (const TimedClaimablePtr& candidate : all) {
        // Tested against the clock now, so a reward cached while waiting is included once its
        // period has rolled over.
        if (candidate && candidate->IsClaimable()) {
            claimable.append(candidate);
        }
    }
    co_return claimable;
}

Task<TimedClaimablePtr> TimedClaimableManager::FetchCurrentTimedClaimableAsync() {
    const QList<TimedClaimablePtr> all = co_await FetchAsync(true);
    for (const TimedClaimablePtr& candidate : all) {
        if (candidate && candidate->IsClaimable()) {
            co_return candidate;
        }
    }
    // Reached only when nothing is claimable; null if the list is empty.
    co_return SoonestWaiting(all);
}

Task<TimedClaimableManager::ClaimResult> TimedClaimableManager::ClaimAsync(TimedClaimablePtr timedClaimable) {
    if (!timedClaimable || !timedClaimable->Data()) {
        co_return {nullptr, ClaimResultCode::INVALID_REQUEST_DATA, "Null timedClaimable"};
    }
    co_return co_await ClaimAsync(timedClaimable->Id());
}

Task<TimedClaimableManager::ClaimResult> TimedClaimableManager::ClaimAsync(QString timedClaimableId) {
    TimedClaimableService::ClaimResult result;
    {
        // The inner block ends the guard's life once the server has answered, before the
        // acquisition step begins.
        const LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
        result = co_await TimedClaimableService::Instance()->ClaimAsync(CurrentProfileId(), timedClaimableId);
    }
    if (result.code != ClaimResultCode::SUCCESS || !result.response) {
        co_return {nullptr, result.code, result.message};
    }
    // Refers into `result`, which lives in the coroutine frame and so outlasts the awaits below.
    const TimedClaimResponse& response = *result.response;
    co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(response.RedemptionData, false, nullptr);
    // The progression is requested only when the reward granted XP; its result is not used here.
    if (response.RedemptionData && response.RedemptionData->Xp > 0 &&
        Progression::ProgressionManager::Instance()) {
        co_await Progression::ProgressionManager::Instance()->GetMainCurrentProgression();
    }
    if (response.UserProfile) {
        if (const auto profiles = Profile::ProfileManager::Instance()) {
            profiles->UpdateCurrentUserProfile(response.UserProfile, true, true);
        }
    }
    TimedClaimablePtr claimed;
    if (response.TimedClaimData) {
        const TimedClaimData& record = *response.TimedClaimData;
        std::shared_ptr<const TimedClaimableData> definition = record.TimedClaimableData;
        claimed = std::make_shared<TimedClaimable>(std::move(definition), TimedClaim(record));
    }
    // The claim record, or the definition inside it, may be absent; the requested id then stands
    // in. Such a claim still ends in SUCCESS, possibly with a null claimable.
    const QString id = claimed && claimed->Data() ? claimed->Id() : timedClaimableId;
    AnalyticsManager::TrackTimedClaimable_Claim(id);
    GlobalEventDispatcher::Dispatcher().Dispatch(CoinRewardClaimedEvent(id));
    co_return {claimed, ClaimResultCode::SUCCESS, {}};
}

} // namespace Vexlin::TimedClaimables
