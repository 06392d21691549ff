#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "core/time/DateAlarm.h"
#include "engine/tasks/Routine.h"
#include "features/fusion/business/FusionModels.h"
#include "features/fusion/data/FusionService.h"

#include <functional>

namespace Vexlin::Fusion {

/// Keeps the user's fusion hub: fetches it for the screens, starts, skips and claims fusions, counts the
/// claimable ones for the badges, and watches the clock for expiring groups and finished runs. It also passes
/// the set upgrades of the upgrades screen on to the server.
class FusionManager : public StartupSingleton<FusionManager>, public IStartupSystemAsync {
public:
    struct StartResult {
        bool Success = false;
        std::shared_ptr<FusionInstanceDTO> fusionInstanceDto;
        std::optional<FusionProgressMap> progress;
    };

    struct ClaimResult {
        bool Success = false;
        int UserCount = 0;
        int GlobalCount = 0;
    };

    /// Brings the shown experience up to date after a claim that carried some; empty without progression.
    static inline std::function<Task<>()> RefreshMainProgression;

    FusionManager();

    std::optional<bool> Enabled() const override { return true; }
    /// Fetches nothing: the hub waits for a screen to ask.
    Task<bool> StartupAsync() override { return Task<bool>::Completed(true); }

    /// None when the fetch failed, which shows the server-error popup, or was cancelled.
    Task<FusionHubModelPtr> GetHubFromServer(std::optional<CancellationToken> token = {});
    /// A started run is marked in the stored hub as well, so that its end is announced.
    Task<StartResult> StartCraftAsync(QString fusionId, QList<StringMap<int>> collectibleDict);
    /// Celebrates what the claim granted; the claimable count is left for callers to refresh. A failure
    /// shows the server-error popup.
    Task<ClaimResult> ClaimFusionAsync(QString fusionId);
    /// A success brings the profile's gems up to date; a failure shows the server-error popup.
    Task<bool> SkipFusionAsync(QString definitionId, QString instanceId, int skipCost);
    /// The cached count unless `refresh`; the previous count, or none, when the server does not answer.
    /// Without `refresh` and with nothing cached, a count already asked for is awaited rather than asked
    /// again.
    Task<std::optional<int>> GetNumClaimableCrafts(bool refresh);

    Task<FusionService::Result<std::optional<FusionService::UpgradeableSetsPage>>>
    GetUpgradeableSetsAsync(int page, int pageCount, QString search, ValueList sorts, ValueMap filter,
                            std::optional<CancellationToken> token = {});
    Task<FusionService::Result<int>> GetSetTokensAsync(QString setId,
                                                       std::optional<CancellationToken> token = {});
    Task<FusionService::Result<std::shared_ptr<UpgradingResponse>>>
    UpgradeAsync(QString setId, StringMap<int> collectibleIdList);
    Task<FusionService::Result<std::shared_ptr<UpgradingResponse>>>
    BurnAsync(QString setId, StringMap<int> collectibleIdList);

private:
    void Forget();
    void StartTimers();
    void StartExpirationTimer();
    void StartLocalNotificationTimer();
    /// When each group expires.
    QList<DateAlarm::Date> ExpirationDates() const;
    /// When each run ends, with its fusion.
    QList<DateAlarm::Date> LocalNotificationDates() const;
    void SendCraftsUpdatedEvent(const QString& craftId);
    Task<std::optional<int>> AskClaimableCount();

    FusionHubModelPtr hubModel;
    std::optional<int> craftsToClaim;
    /// The count asked for last, while nothing that may change it has happened since it was asked.
    Task<std::optional<int>> countAsked;
    /// Counts the sessions ended, so that a count or hub asked for in an earlier one is not kept.
    int sessionsEnded = 0;
    DateAlarm expirationTimer;
    DateAlarm localNotificationTimer;
};

} // namespace Vexlin::Fusion
