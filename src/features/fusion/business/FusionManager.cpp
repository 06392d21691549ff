/*
 * Keeps the signed-in user's fusion hub and stands between callers and FusionService. A fetched
 * hub replaces hubModel and arms two alarms: one fetches again when a group expires, the other
 * announces a finished run and then aims itself anew. Starting a craft updates the held hub and
 * aims the second alarm again. The count of claimable crafts is cached, and callers can share one
 * request for it until something that may change the count drops that request. Sign-out raises
 * sessionsEnded, which the hub and count requests compare after their await so that a late answer
 * is not stored.
 */
#include "features/fusion/business/FusionManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "core/session/AuthorizationManager.h"
#include "features/fusion/business/FusionEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Fusion {
namespace {

void ShowServerError() {
    if (const auto popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

} // namespace

FusionManager::FusionManager() {
    AuthorizationManager::SignedOut.Add(this, &FusionManager::Forget);
}

void FusionManager::Forget() {
    // Nothing of the user whose session ended is kept, counted or announced for the next: their timers
    // stop, and the next user's first fetch starts theirs afresh.
    ++sessionsEnded;
    craftsToClaim.reset();
    countAsked = {};
    expirationTimer.Forget();
    localNotificationTimer.Forget();
    hubModel.reset();
}

// Null when cancelled, overtaken by a sign-out or failed. Only the failure shows the error popup,
// which is why the cancel and session check comes before the null check.
Task<FusionHubModelPtr> FusionManager::GetHubFromServer(std::optional<CancellationToken> token) {
    const int session = sessionsEnded;
    const std::shared_ptr<FusionHubResponse> answer =
        co_await FusionService::Instance()->FetchFusionHubAsync(token);
    // A hub asked for before the session ended is the user's before.
    if ((token && token->IsCancelled()) || session != sessionsEnded) {
        co_return nullptr;
    }
    if (!answer) {
        ShowServerError();
        co_return nullptr;
    }
    hubModel = std::make_shared<FusionHubModel>(answer);
    // A timer that cannot start is logged and no more; the caller still gets the hub.
    try {
        StartTimers();
    } catch (const std::exception& error) {
        VELog::LogError(QString("Failed to start the fusion timers: ") + error.what());
    }
    co_return hubModel;
}

// The default result is returned unless the service gives both the instance and the progress, and
// the held hub is then left untouched.
Task<FusionManager::StartResult> FusionManager::StartCraftAsync(QString fusionId,
                                                                QList<StringMap<int>> collectibleDict) {
    FusionService::StartResult started =
        co_await FusionService::Instance()->StartFusionAsync(fusionId, std::move(collectibleDict));
    if (!started.fusionInstanceDto || !started.progress) {
        co_return {};
    }
    // The timers were armed at the last fetch; without this the new run would end unannounced.
    if (hubModel) {
        // The loop does not stop at the first match, so each entry with this id is marked as
        // started.
        for (const FusionDefinitionModelPtr& definition : hubModel->FlattenedDefinitionList()) {
            if (definition->CraftingDefinitionId() == fusionId) {
                definition->SetCraftStarted(*started.fusionInstanceDto);
            }
        }
        StartLocalNotificationTimer();
    }
    co_return {true, std::move(started.fusionInstanceDto), std::move(started.progress)};
}

// Claims on the server first, then delivers the redemption and refreshes the profile. The default
// result stands for a failure of either part.
Task<FusionManager::ClaimResult> FusionManager::ClaimFusionAsync(QString fusionId) {
    std::shared_ptr<FusionClaimResponse> claim;
    {
        // The inner block limits the overlay to the server call, so it is not held through the
        // error popup or the acquisition.
        const LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
        try {
            claim = co_await FusionService::Instance()->ClaimFusionAsync(fusionId);
        } catch (const std::exception& error) {
            VELog::LogError(QString("Failed to claim a fusion: ") + error.what());
        }
    }
    // A count asked for before the claim may still hold the claimed run.
    countAsked = {};
    // An exception above leaves claim null, so it ends here together with an answer that has no
    // redemption.
    if (!claim || !claim->RedemptionResponseData) {
        ShowServerError();
        co_return {};
    }
    try {
        const Redemption::RedemptionResponseDataPtr redemption = claim->RedemptionResponseData;
        co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(redemption, false, nullptr);
        if (const auto profiles = Profile::ProfileManager::Instance()) {
            co_await profiles->RefreshCurrentProfile(true, false, true);
        }
        // RefreshMainProgression is an optional hook, so it is tested before the call, and it is
        // needed only when the redemption brought experience.
        if (redemption->Xp > 0 && RefreshMainProgression) {
            co_await RefreshMainProgression();
        }
    } catch (const std::exception& error) {
        // A failure at this point is logged without a popup, unlike a claim that the server did
        // not grant.
        VELog::LogError(QString("Failed to deliver a fusion: ") + error.what());
        co_return {};
    }
    co_return {true, claim->UserCount, claim->GlobalCraftedCount};
}

Task<bool> FusionManager::SkipFusionAsync(QString definitionId, QString instanceId, int skipCost) {
    const bool skipped = co_await FusionService::Instance()->SkipCraftAsync(std::move(definitionId),
                                                                            std::move(instanceId), skipCost);
    // Dropped even when the skip fails, so the next count that has to be fetched is asked for
    // after this call.
    countAsked = {};
    if (!skipped) {
        ShowServerError();
        co_return false;
    }
    // The gems went on the server; the header and the next price check read the profile.
    if (const auto profiles = Profile::ProfileManager::Instance()) {
        co_await profiles->RefreshCurrentProfile(true, false, true);
    }
    co_return true;
}

// Returns the cached count unless a refresh is asked for. Two plain calls with nothing cached
// share one request; a call with refresh set starts its own, and later plain callers without a
// cached count join that one while it runs.
Task<std::optional<int>> FusionManager::GetNumClaimableCrafts(bool refresh) {
    if (!refresh && craftsToClaim) {
        co_return craftsToClaim;
    }
    // An ask that would take a cached count takes the one on its way as well; a forced one asks anew.
    if (refresh || !countAsked.IsRunning()) {
        countAsked = AskClaimableCount();
    }
    co_return co_await countAsked;
}

// When the request brings no count, the last known one is returned: with 3 cached, a failed
// refresh still gives 3. After a sign-out during the wait the answer is discarded, and the result
// is whatever craftsToClaim holds by then.
Task<std::optional<int>> FusionManager::AskClaimableCount() {
    const int session = sessionsEnded;
    if (const std::optional<int> count = co_await FusionService::Instance()->GetClaimableCraftsCountOnly()) {
        if (session == sessionsEnded) {
            craftsToClaim = count;
        }
    }
    co_return craftsToClaim;
}

// Runs after a hub fetch. StartCraftAsync does not come through here; it only aims the
// notification alarm again.
void FusionManager::StartTimers() {
    expirationTimer.StartFromNow();
    localNotificationTimer.StartFromNow();
    StartExpirationTimer();
    StartLocalNotificationTimer();
}

// The refetch at an expiry leads back through StartTimers, which aims the alarm at the new hub's
// dates.
void FusionManager::StartExpirationTimer() {
    expirationTimer.Aim(ExpirationDates(), {this, [this](DateTime, QString) { GetHubFromServer(); }});
}

QList<DateAlarm::Date> FusionManager::ExpirationDates() const {
    QList<DateAlarm::Date> dates;
    if (hubModel) {
        for (const FusionGroupModelPtr& group : hubModel->MyFusionGroups()) {
            if (group->ExpiresAt) {
                // The id stays empty because the expiry callback ignores it and fetches the whole
                // hub.
                dates.append({*group->ExpiresAt, QString()});
            }
        }
    }
    return dates;
}

// Aims again after each announcement, so that the remaining runs are announced too.
void FusionManager::StartLocalNotificationTimer() {
    localNotificationTimer.Aim(LocalNotificationDates(), {this, [this](DateTime, QString id) {
                                                              SendCraftsUpdatedEvent(id);
                                                              StartLocalNotificationTimer();
                                                          }});
}

QList<DateAlarm::Date> FusionManager::LocalNotificationDates() const {
    QList<DateAlarm::Date> dates;
    if (hubModel) {
        for (const FusionDefinitionModelPtr& definition : hubModel->FlattenedDefinitionList()) {
            // A definition without an end time has nothing to wait for, and one without an id
            // could not be found again when the alarm goes off.
            if (definition->EndTime && !definition->CraftingDefinitionId().isEmpty()) {
                dates.append({*definition->EndTime, definition->CraftingDefinitionId()});
            }
        }
    }
    return dates;
}

// Looks the recipe up when the alarm goes off instead of keeping it from when the alarm was aimed,
// as hubModel may have been replaced since. The event goes out even when nothing is found.
void FusionManager::SendCraftsUpdatedEvent(const QString& craftId) {
    FusionDefinitionModelPtr found;
    if (hubModel) {
        for (const FusionDefinitionModelPtr& definition : hubModel->FlattenedDefinitionList()) {
            if (definition->CraftingDefinitionId() == craftId) {
                found = definition;
                break;
            }
        }
    }
    // A run has become claimable since any count on its way was asked for.
    countAsked = {};
    // Dispatched after the reset above, so a listener that asks for a fresh count at once does not
    // join the older request.
    GlobalEventDispatcher::Dispatcher().Dispatch(FusionClaimAvailableEvent(found));
}

// Hands on the service's task unchanged, as do the three methods below. Failures reach the caller
// in the Result, with no popup from here.
Task<FusionService::Result<std::optional<FusionService::UpgradeableSetsPage>>>
FusionManager::GetUpgradeableSetsAsync(int page, int pageCount, QString search, ValueList sorts,
                                       ValueMap filter, std::optional<CancellationToken> token) {
    return FusionService::Instance()->GetUpgradeableSetsAsync(page, pageCount, std::move(search),
                                                              std::move(sorts), std::move(filter), token);
}

Task<FusionService::Result<int>> FusionManager::GetSetTokensAsync(QString setId,
                                                                  std::optional<CancellationToken> token) {
    return FusionService::Instance()->GetSetTokensAsync(std::move(setId), token);
}

Task<FusionService::Result<std::shared_ptr<UpgradingResponse>>>
FusionManager::UpgradeAsync(QString setId, StringMap<int> collectibleIdList) {
    return FusionService::Instance()->UpgradeAsync(std::move(setId), std::move(collectibleIdList));
}

Task<FusionService::Result<std::shared_ptr<UpgradingResponse>>>
FusionManager::BurnAsync(QString setId, StringMap<int> collectibleIdList) {
    return FusionService::Instance()->BurnAsync(std::move(setId), std::move(collectibleIdList));
}

} // namespace Vexlin::Fusion
