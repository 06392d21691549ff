#pragma once

#include "core/config/FeatureState.h"
#include "core/prefs/PlayerPrefRecord.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/Event.h"
#include "features/progression/business/ProgressionModel.h"
#include "features/progression/data/ProgressionService.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace Vexlin::Progression {

/// Owns the user's progression state for the whole run: turns the service's answers into models, keeps the
/// main progression (the running season that the profile bar, the menu and the home screen show), announces
/// each change, claims levels and sells the season pass. It remembers across runs which season completions it
/// has reported, so that each is reported once.
class ProgressionManager : public StartupSingleton<ProgressionManager>, public IStartupSystemAsync {
public:
    static constexpr int LastCompletedSeasonCount = 40;
    static constexpr auto CompletedSeasonKey = "CompletedSeason";
    /// How long a prefetched answer of the hub stays fresh enough to show.
    static constexpr double HubPrefetchSeconds = 5;

    struct ClaimResult {
        bool success = false;
        QString error;
    };

    ProgressionManager();

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    /// Joins the user to the progressions on offer; the count is not used.
    Task<> AutoJoinProgressions();
    /// Fetches the main progression through the summary and applies it.
    Task<> RefreshProgressionSummary();
    /// Refetches the present main progression after experience was earned elsewhere. With none, nothing is
    /// asked and null comes back.
    Task<ProgressionModelPtr> GetMainCurrentProgression();
    /// Changes nothing and announces nothing.
    Task<ProgressionModelPtr> GetProgressionInstanceForProfile(QString profileId);
    /// One model for each VIP ladder, with the login streak; null without an answer.
    Task<std::optional<QList<VipProgressionModelPtr>>> GetProfileVipProgression();
    /// The hub's seasons, running and ended, in the server's order; null without an answer or with none.
    /// Takes the answer of a prefetch begun less than `HubPrefetchSeconds` before, once.
    Task<std::optional<QList<ProgressionModelPtr>>> GetProgressionHubData();
    /// Asks for the hub's seasons as the hub begins to open, so that the answer travels while the screen
    /// comes in; the hub's own fetch then takes it. A prefetch under way is not asked again.
    void PrefetchProgressionHubData();
    Task<ClaimResult> ClaimLevelAsync(ProgressionLevelModelPtr level);
    Task<ClaimResult> ClaimLevelAsync(QString instanceId, QString levelId, bool isBonusLevel);
    /// The caller has the result at once; refreshing what the pass changed goes on by itself.
    Task<Store::IapCbData> PurchaseProgressionBonusPassAsync(ProgressionModelPtr model);
    /// Buys the season pass of `model` and reports a purchase that went through; whether it did.
    Task<bool> PurchaseSeasonPass(ProgressionModelPtr model);
    void FeatureStateUpdate(FeatureState state) { OnFeatureStateUpdate.Raise(state); }

    ProgressionModelPtr CurrentMainProgression() const { return currentMainProgression; }
    bool DataFetched() const { return dataFetched; }
    /// Whether a summary of this session is on its way; its answer is announced to all who follow.
    bool IsFetchingSummary() const { return summariesOnTheirWay > 0; }

    /// The season that the next opening of the hub selects; the hub clears it.
    QString ProgressionDeeplinkId;

    Event<QList<ProgressionModelPtr>> OnProgressionUpdate;
    Event<ProgressionModelPtr> OnMainProgressionUpdate;
    Event<FeatureState> OnFeatureStateUpdate;
    Event<> OnLevelClaimed;

    /// The newest keys last; a broken text loads as none.
    static QStringList LoadQueue(PlayerPrefRecord<QString>& record);
    static bool SaveQueue(const QStringList& queue, PlayerPrefRecord<QString>& record);

private:
    /// Lets go of the main progression of the user whose session ended, so that nothing shows it to the next.
    void Forget();
    Task<> StartForNextUser();
    void MainProgressionUpdated(ProgressionModelPtr model);
    void ReportCompletion(const ProgressionModel& model);
    /// A model, or null after logging why the answer could not be read.
    static ProgressionModelPtr Build(const ProgressionInstanceDTO& dto);
    void
    OnProgressionPurchaseComplete(std::shared_ptr<ProgressionService::ProgressionPurchaseResponse> response,
                                  const CurrencyCostData& cost, const Store::IapCbData& result);
    Task<>
    HandleOnPurchaseCompleteAsync(std::shared_ptr<ProgressionService::ProgressionPurchaseResponse> response,
                                  CurrencyCostData cost);
    static bool IsPurchasingInitializedFor(const CurrencyCostData& cost);
    static Task<bool> PreverifyRegistration(CurrencyCostData cost);

    /// The hub's seasons, asked for before the hub itself asked.
    struct HubPrefetch {
        Task<std::optional<QList<ProgressionInstanceDTO>>> answer;
        double startedAt = 0;
        int session = 0;
    };

    /// The prefetch, if one is under way or answered and still fresh; it is taken from the manager.
    std::optional<HubPrefetch> TakeFreshHubPrefetch();

    ProgressionModelPtr currentMainProgression;
    /// Dropped by anything that changes the seasons, so that an answer from before the change never shows.
    std::optional<HubPrefetch> hubPrefetch;
    bool dataFetched = false;
    int summariesOnTheirWay = 0;
    /// Counts the sessions ended, so that an answer asked for in an earlier one is dropped.
    int sessionsEnded = 0;
    /// A session with a season shown has ended: the next sign-in fetches the new user's.
    bool refetchAtSignIn = false;
    static inline QHash<QString, QString> progressionDefinitionIdMap;
    std::optional<QStringList> lastCompletedSeasons;
    PlayerPrefRecord<QString> lastCompletedSeasonsPrefRecord{CompletedSeasonKey};
};

} // namespace Vexlin::Progression
