/*
 * Keeps the signed-in user's crafting hub, progress and claimable count, and changes them as
 * crafts are started, skipped and claimed through the crafting service. A hub fetch rebuilds the
 * models and aims two timers: one refetches the hub when a set expires, the other announces each
 * run that reaches its end. The craft operations return whether they succeeded together with the
 * hub currently held, which is null before the first successful fetch. Signing out drops the state
 * and advances a session counter, which the hub and count requests compare after waiting so that a
 * late answer does not reach the next user.
 */
#include "features/crafting/business/CraftingManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "core/session/AuthorizationManager.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Yield.h"
#include "features/crafting/business/CraftingEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/redemption/business/RedemptionThemes.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Crafting {
namespace {

// Does nothing when there is no popup manager.
void ShowServerError() {
    if (const auto popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

} // namespace

CraftingManager::CraftingManager() {
    AuthorizationManager::SignedOut.Add(this, &CraftingManager::Forget);
}

void CraftingManager::Forget() {
    // Nothing of the user whose session ended is kept, counted or announced for the next: their timers
    // stop, and the next user's first fetch starts theirs afresh.
    ++sessionsEnded;
    // Unset rather than zero, so the next GetNumClaimableCrafts asks the server instead of
    // answering from memory.
    craftsToClaim.reset();
    expirationTimer.Forget();
    localNotificationTimer.Forget();
    hubInstanceModel.reset();
    craftingHubProgress.reset();
}

Collectibles::CraftingStartedEvent StartedEvent(DateTime endTime,
                                                const Models::CraftingDefinitionModelPtr& craft) {
    Collectibles::CraftingStartedEvent event;
    event.endTime = endTime;
    if (craft) {
        event.CraftId = craft->Id();
        event.IsClaimable = craft->IsClaimable();
        // Only the recipe's ids are passed on; the amounts it asks for are left out.
        event.CollectibleIdsUsed = craft->RecipeDefinitions()->Keys();
    }
    return event;
}

Collectibles::CraftingStartedEvent
StartedEvent(DateTime endTime, const Fusion::FusionDefinitionModelPtr& fusion, QStringList inputIds) {
    Collectibles::CraftingStartedEvent event;
    event.endTime = endTime;
    if (fusion) {
        // A fusion is announced under the id of its crafting definition, so listeners receive the
        // same event as for a craft.
        event.CraftId = fusion->CraftingDefinitionId();
        event.IsClaimable = fusion->IsClaimable();
        event.CollectibleIdsUsed = std::move(inputIds);
    }
    return event;
}

// Loads nothing: it yields once and reports success. The hub is fetched on demand through
// GetHubFromServer.
Task<bool> CraftingManager::StartupAsync() {
    co_await Yield();
    co_return true;
}

Task<Models::CraftingHubInstanceModelPtr>
CraftingManager::GetHubFromServer(std::optional<CancellationToken> cancellationToken) {
    // Noted before the wait, since Forget may run while the request is in flight.
    const int session = sessionsEnded;
    const CraftingService::Hub answer =
        co_await CraftingService::Instance()->FetchCraftingHubAsync(cancellationToken);
    // A hub asked for before the session ended is the user's before.
    if ((cancellationToken && cancellationToken->IsCancelled()) || session != sessionsEnded) {
        // Returns null without an error popup, and leaves the held models as they are.
        co_return nullptr;
    }
    // Both halves of the answer are needed; with either one missing, the models held so far stay
    // in place.
    if (!answer.hubInstanceData || !answer.craftingProgressData) {
        ShowServerError();
        co_return nullptr;
    }
    // The crafts read the progress as they are built.
    craftingHubProgress = std::make_shared<Models::CraftingHubProgress>(answer.craftingProgressData);
    // Building the model can throw on data it cannot read. The exception ends here, and the caller
    // gets null as for a failed request.
    try {
        hubInstanceModel = std::make_shared<Models::CraftingHubInstanceModel>(answer.hubInstanceData);
    } catch (const std::exception& error) {
        VELog::LogError(QString("The crafting hub could not be read: ") + error.what());
        ShowServerError();
        co_return nullptr;
    }
    if (!hubInstanceModel->CurrentCraftModels().isEmpty()) {
        craftsToClaim = static_cast<int>(std::ranges::count_if(
            hubInstanceModel->CurrentCraftModels(),
            [](const Models::CurrentCraftModelPtr& run) { return run->IsClaimable(); }));
    }
    // Reached only with a freshly built hub, so both timers take their dates from it.
    StartTimers();
    co_return hubInstanceModel;
}

Task<CraftingManager::Outcome> CraftingManager::StartCraftAsync(QString craftId,
                                                                StringMap<int> collectibleDict) {
    const CraftingService::Started started =
        co_await CraftingService::Instance()->StartCraftAsync(craftId, std::move(collectibleDict));
    // A failed start is reported only through the outcome, with the hub unchanged; no popup is
    // raised here.
    if (!started.craftData || !started.craftingProgressData) {
        co_return {false, hubInstanceModel};
    }
    if (craftingHubProgress) {
        // The progress is updated in place, and then only the crafts named in the answer recount
        // what the user owns. Ids the hub does not know are passed over.
        craftingHubProgress->UpdateModel(*started.craftingProgressData);
        if (hubInstanceModel) {
            for (const auto& [id, entry] : *started.craftingProgressData) {
                if (const Models::CraftingDefinitionModelPtr* craft =
                        hubInstanceModel->CraftDefinitionsDict().Find(id)) {
                    (*craft)->PopulateOwnedCounts(craftingHubProgress.get());
                }
            }
        }
    } else {
        // With no progress held yet, the answer becomes the progress.
        craftingHubProgress = std::make_shared<Models::CraftingHubProgress>(started.craftingProgressData);
    }
    if (hubInstanceModel) {
        hubInstanceModel->UpdateWithCraft(started.craftData, false);
        // The ready timer was aimed at the last fetch; the new run's end is announced too.
        StartLocalNotificationTimer();
    }
    co_return {true, hubInstanceModel};
}

Task<CraftingManager::Outcome> CraftingManager::SkipCraft(QString craftId, int skipCost) {
    // The result has two levels: an empty optional is a failed request, while a null pointer
    // inside it is a success that brought no run. The second case changes nothing and still
    // returns true.
    const std::optional<std::shared_ptr<CurrentCraftData>> skipped =
        co_await CraftingService::Instance()->SkipCraftAsync(craftId, skipCost);
    if (!skipped) {
        ShowServerError();
        co_return {false, hubInstanceModel};
    }
    if (*skipped) {
        if (hubInstanceModel) {
            hubInstanceModel->UpdateWithCraft(*skipped, false);
        }
        // A free skip is not recorded as a purchase.
        if (skipCost > 0) {
            AnalyticsManager::Purchase("crafting.skipped", "gems", skipCost);
        }
        co_await RefreshProfile();
    }
    co_return {true, hubInstanceModel};
}

Task<CraftingManager::Outcome> CraftingManager::ClaimCraftAsync(QString craftId) {
    CraftingService::Claimed claimed;
    {
        // The guard lives only in this block, so the overlay is released before an error popup or
        // the reward flow appears.
        const LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
        claimed = co_await CraftingService::Instance()->ClaimCraftAsync(craftId);
    }
    if (!claimed.craftingProgressData || !claimed.redemptionResponseData) {
        ShowServerError();
        co_return {false, hubInstanceModel};
    }
    craftingHubProgress = std::make_shared<Models::CraftingHubProgress>(claimed.craftingProgressData);
    const bool leaves = !claimed.currentCraft;
    std::shared_ptr<CurrentCraftData> run = claimed.currentCraft;
    if (!run) {
        run = std::make_shared<CurrentCraftData>();
        run->id = craftId;
    }
    if (hubInstanceModel) {
        hubInstanceModel->UpdateWithCraft(run, leaves);
    }
    // The reward flow is awaited first; the profile is refreshed under a new overlay once it has
    // ended.
    co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(
        claimed.redemptionResponseData, false, std::make_shared<Redemption::CraftingThemeModel>());
    {
        const LoadingGuard overlay = LoadingManager::ShowFullScreenLoadingScreen();
        co_await RefreshProfile();
        // The main progression is refreshed only when the claim brought at least 1 XP and a
        // refresh function has been set.
        if (claimed.redemptionResponseData->Xp >= 1 && RefreshMainProgression) {
            co_await RefreshMainProgression();
        }
    }
    co_return {true, hubInstanceModel};
}

Task<> CraftingManager::RefreshProfile() {
    // Without a profile manager the refresh is skipped, and the calling operation still completes.
    if (const auto profiles = Profile::ProfileManager::Instance()) {
        co_await profiles->RefreshCurrentProfile(true, false, true);
    }
}

Task<std::optional<int>> CraftingManager::GetNumClaimableCrafts(bool refresh) {
    // The remembered count answers unless the caller insists on a refresh or no count is known
    // yet.
    if (!refresh && craftsToClaim) {
        co_return craftsToClaim;
    }
    const int session = sessionsEnded;
    if (const std::optional<int> count =
            co_await CraftingService::Instance()->GetClaimableCraftsCountOnly()) {
        // A count requested for an earlier session is dropped. The return below then gives
        // whatever is held now, just as a failed request gives the last known count, or none.
        if (session == sessionsEnded) {
            craftsToClaim = count;
        }
    }
    co_return craftsToClaim;
}

std::shared_ptr<const StringMap<int>>
CraftingManager::GetDefinitionInputForCraft(const QString& craftId) const {
    const Models::CraftingDefinitionModelPtr* craft =
        hubInstanceModel ? hubInstanceModel->CraftDefinitionsDict().Find(craftId) : nullptr;
    // An unknown craft, or no hub, gives an empty map rather than null.
    return craft ? (*craft)->RecipeDefinitions() : std::make_shared<const StringMap<int>>();
}

void CraftingManager::SendCraftsUpdatedEvent(const QString& craftId) {
    const Models::CraftingDefinitionModelPtr* craft =
        hubInstanceModel ? hubInstanceModel->CraftDefinitionsDict().Find(craftId) : nullptr;
    // A run whose craft has left the hub has nothing to announce.
    if (!craft) {
        return;
    }
    // Sends the hub's own definition, looked up when the timer fires, so listeners see the craft
    // as it stands then.
    GlobalEventDispatcher::Dispatcher().Dispatch(CraftingClaimAvailableEvent(*craft));
}

void CraftingManager::StartTimers() {
    expirationTimer.StartFromNow();
    localNotificationTimer.StartFromNow();
    StartExpirationTimer();
    StartLocalNotificationTimer();
}

void CraftingManager::StartExpirationTimer() {
    // The date and set id are ignored, because one expired set causes the whole hub to be fetched
    // again.
    expirationTimer.Aim(ExpirationDates(), {this, [this](DateTime, QString) { RefreshExpired(); }});
}

QList<DateAlarm::Date> CraftingManager::ExpirationDates() const {
    QList<DateAlarm::Date> dates;
    if (hubInstanceModel) {
        for (const Models::CraftingSetDefinitionModelPtr& set : hubInstanceModel->CraftingSets()) {
            // Sets without an expiry date add nothing, so they never cause a refetch.
            if (const std::optional<DateTime> expiry = set->ExpirationDate()) {
                dates.append({*expiry, set->SetId()});
            }
        }
    }
    return dates;
}

Task<> CraftingManager::RefreshExpired() {
    const Models::CraftingHubInstanceModelPtr hub = co_await GetHubFromServer();
    // Raised even when the fetch failed or was dropped, so listeners must accept a null hub. After
    // a successful fetch the timers have already been aimed at the new dates.
    OnRefreshExpired.Raise(hub);
}

void CraftingManager::StartLocalNotificationTimer() {
    localNotificationTimer.Aim(LocalNotificationDates(), {this, [this](DateTime, QString craftId) {
                                                              RefreshLocalNotification(craftId);
                                                          }});
}

void CraftingManager::RefreshLocalNotification(QString craftId) {
    SendCraftsUpdatedEvent(craftId);
    // Aimed again after each announcement, so the remaining runs get theirs in turn.
    StartLocalNotificationTimer();
}

QList<DateAlarm::Date> CraftingManager::LocalNotificationDates() const {
    QList<DateAlarm::Date> dates;
    if (hubInstanceModel) {
        for (const auto& [craftId, run] : hubInstanceModel->CurrentCraftModelDict()) {
            // Runs with no end time or an empty id are left out, since there is no moment to wait
            // for or no craft to look up.
            if (const std::optional<DateTime> end = run->EndTime(); end && !craftId.isEmpty()) {
                dates.append({*end, craftId});
            }
        }
    }
    return dates;
}

} // namespace Vexlin::Crafting
