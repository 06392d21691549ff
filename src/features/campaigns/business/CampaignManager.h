#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/campaigns/data/CampaignService.h"
#include "features/store/business/StoreManager.h"

namespace Vexlin::Campaigns {

/// The campaign feature's one entry point: forwards the screens' requests after checking their ids, keeps
/// the number of claimable campaigns for the badges, and runs what must finish even when its screen closes:
/// a tier offer's purchase and an objective's claim with its delivery and refreshes.
class CampaignManager : public StartupSingleton<CampaignManager>, public IStartupSystemAsync {
public:
    using RedemptionCompleteCallback = Store::StoreManager::RedemptionCompleteCallback;

    /// Refetches the main seasonal progression; filled in by the feature that owns it.
    static inline std::function<Task<>()> RefreshMainProgression;

    CampaignManager();

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override { co_return true; }

    Task<std::optional<QList<CampaignModelPtr>>> FindCampaignHubAsync();
    Task<CampaignPCMModelPtr> FindPCMAsync(CancellationToken token = {});
    Task<CampaignJoinModelPtr> GetCampaignOverviewAsync(QString campaignId);
    Task<std::pair<bool, JourneyModelPtr>> JoinJourneyAsync(QString journeyId, QString campaignId);
    Task<JourneyModelPtr> GetJourneyInfoAsync(QString journeyId);
    Task<JourneyModelPtr> RestartJourneyAsync(QString journeyId, QString campaignId);
    Task<CampaignService::ClaimResult> ClaimJourneyTierAsync(QString journeyId, QString tierInstanceId,
                                                             QString objectiveId);
    Task<TierModelPtr> GetCurrentTierAsync(QString journeyId);
    /// Keeps the claimable count of every answer that carries one.
    Task<std::optional<QList<CampaignModelPtr>>> GetCampaignSpotlightsInfoAsync();
    std::optional<int> GetCampaignCount() const { return campaignCount; }
    Task<std::optional<int>> GetCampaignCount(bool forceRefresh);
    Task<> UnJoinCampaignAsync(QString journeyId, QString campaignId);

    /// Checks the price against the wallet, then buys, then celebrates; the result comes before the
    /// celebration ends, the callback after it.
    Task<Store::IapCbData> InitiatePurchaseSequenceAsync(QString journeyId, QString tierInstanceId,
                                                         QString objectiveId, Store::StoreItemPtr storeItem,
                                                         RedemptionCompleteCallback redemptionCompleteCb);
    Task<Store::IapCbData> AttemptPurchase(QString journeyId, QString tierInstanceId, QString objectiveId,
                                           Store::StoreItemPtr storeItem,
                                           RedemptionCompleteCallback redemptionCompleteCb);

    /// Claims one objective of a tier behind the full-screen overlay and, when the server grants it,
    /// celebrates, updates the profile, the progression and the badge. The updated journey, or none when
    /// nothing was granted.
    Task<JourneyModelPtr> ClaimObjectiveAsync(TierModelPtr tierModel, QString objectiveId);

private:
    std::optional<int> campaignCount;
    /// Counts the sessions ended, so that a count asked for in an earlier one is not kept.
    int sessionsEnded = 0;
};

} // namespace Vexlin::Campaigns
