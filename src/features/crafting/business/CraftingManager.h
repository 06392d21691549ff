#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "core/time/DateAlarm.h"
#include "engine/events/Event.h"
#include "engine/tasks/Routine.h"
#include "features/crafting/business/CraftingModels.h"
#include "features/crafting/data/CraftingService.h"

#include <functional>

namespace Vexlin::Crafting {

/// Holds the crafting hub for the whole run: fetches it, starts, skips and claims crafts and keeps the hub up
/// to date from each answer, counts the claimable crafts, and watches the clock for expiring sets and runs
/// that finish.
class CraftingManager : public StartupSingleton<CraftingManager>, public IStartupSystemAsync {
public:
    /// The outcome of a start, a skip or a claim, with the hub as it now stands.
    struct Outcome {
        bool Success = false;
        Models::CraftingHubInstanceModelPtr Hub;
    };

    /// Brings the shown experience up to date after a claim that carried some; empty without progression.
    static inline std::function<Task<>()> RefreshMainProgression;

    /// Called with the result of every refetch for an expired set: none when it failed.
    Event<const Models::CraftingHubInstanceModelPtr&> OnRefreshExpired;

    CraftingManager();

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    const Models::CraftingHubInstanceModelPtr& HubInstanceModel() const { return hubInstanceModel; }
    void SetHubInstanceModel(Models::CraftingHubInstanceModelPtr hub) { hubInstanceModel = std::move(hub); }
    const std::shared_ptr<Models::CraftingHubProgress>& CraftingHubProgress() const {
        return craftingHubProgress;
    }
    void SetCraftingHubProgress(std::shared_ptr<Models::CraftingHubProgress> progress) {
        craftingHubProgress = std::move(progress);
    }

    /// None when it failed, which shows the server-error popup, or was cancelled.
    Task<Models::CraftingHubInstanceModelPtr>
    GetHubFromServer(std::optional<CancellationToken> cancellationToken = {});
    /// A failure has been shown by the service and leaves the hub as it was.
    Task<Outcome> StartCraftAsync(QString craftId, StringMap<int> collectibleDict);
    /// A failure shows the server-error popup.
    Task<Outcome> SkipCraft(QString craftId, int skipCost);
    /// Delivers the reward; a failure shows the server-error popup.
    Task<Outcome> ClaimCraftAsync(QString craftId);
    Task<std::optional<int>> GetNumClaimableCrafts(bool refresh);
    /// The craft's specific cards, the map its recipe holds; empty for a craft the hub lacks.
    std::shared_ptr<const StringMap<int>> GetDefinitionInputForCraft(const QString& craftId) const;
    void SendCraftsUpdatedEvent(const QString& craftId);

private:
    void Forget();
    void StartTimers();
    void StartExpirationTimer();
    void StartLocalNotificationTimer();
    /// When each set expires.
    QList<DateAlarm::Date> ExpirationDates() const;
    /// When each run ends, with its craft.
    QList<DateAlarm::Date> LocalNotificationDates() const;
    Task<> RefreshExpired();
    void RefreshLocalNotification(QString craftId);
    Task<> RefreshProfile();

    Models::CraftingHubInstanceModelPtr hubInstanceModel;
    std::shared_ptr<Models::CraftingHubProgress> craftingHubProgress;
    std::optional<int> craftsToClaim;
    /// Counts the sessions ended, so that a count or hub asked for in an earlier one is not kept.
    int sessionsEnded = 0;
    DateAlarm expirationTimer;
    DateAlarm localNotificationTimer;
};

} // namespace Vexlin::Crafting
