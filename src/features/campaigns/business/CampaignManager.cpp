/*
 * Passes campaign requests on to CampaignService, turning away empty ids in the calls that check
 * them, and runs the longer purchase and claim sequences. A purchase goes from the price check
 * through AttemptPurchase and CampaignPurchases to the store's celebration. A claim goes through
 * ClaimJourneyTierAsync, then delivers the reward before it refreshes profile, progression and
 * activity. The spotlight request fills campaignCount, and sessionsEnded ties that count to the
 * session that asked for it.
 */
#include "features/campaigns/business/CampaignManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/URLs.h"
#include "core/logging/VELog.h"
#include "core/session/AuthorizationManager.h"
#include "features/activity/business/ActivityManager.h"
#include "features/campaigns/business/CampaignPurchases.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/redemption/business/RedemptionThemes.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Campaigns {
namespace {

// Text of spaces alone counts as blank here, while the isEmpty checks on ids let it through.
bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

CampaignManager::CampaignManager() {
    // The count of the user whose session ended is not the next user's.
    AuthorizationManager::SignedOut.Add(this, [this] {
        // Clearing the count is not enough: a spotlight request still waiting would store the old
        // user's number on resuming, unless the counter had moved on.
        ++sessionsEnded;
        campaignCount.reset();
    });
}

Task<std::optional<QList<CampaignModelPtr>>> CampaignManager::FindCampaignHubAsync() {
    co_return co_await CampaignService::Instance()->FindCampaignHubAsync();
}

Task<CampaignPCMModelPtr> CampaignManager::FindPCMAsync(CancellationToken token) {
    co_return co_await CampaignService::Instance()->FindPCMAsync(token);
}

// The id is taken by value because a coroutine keeps its parameters in its own frame; a reference
// could dangle once the caller's string is gone.
Task<CampaignJoinModelPtr> CampaignManager::GetCampaignOverviewAsync(QString campaignId) {
    if (campaignId.isEmpty()) {
        VELog::LogError("Empty campaign id");
        // No request is sent for an empty id, so callers must be ready for a null pointer.
        co_return nullptr;
    }
    co_return co_await CampaignService::Instance()->GetCampaignOverviewAsync(campaignId);
}

Task<std::pair<bool, JourneyModelPtr>> CampaignManager::JoinJourneyAsync(QString journeyId,
                                                                         QString campaignId) {
    if (journeyId.isEmpty() || campaignId.isEmpty()) {
        VELog::LogError("Empty campaign/journey id");
        // The same shape as a real answer: false with a null journey.
        co_return std::pair(false, JourneyModelPtr());
    }
    co_return co_await CampaignService::Instance()->JoinJourneyAsync(journeyId, campaignId);
}

Task<JourneyModelPtr> CampaignManager::GetJourneyInfoAsync(QString journeyId) {
    if (journeyId.isEmpty()) {
        VELog::LogError("Empty journey id");
        co_return nullptr;
    }
    co_return co_await CampaignService::Instance()->GetJourneyInfoAsync(journeyId);
}

Task<JourneyModelPtr> CampaignManager::RestartJourneyAsync(QString journeyId, QString campaignId) {
    if (journeyId.isEmpty() || campaignId.isEmpty()) {
        VELog::LogError("Empty campaign/journey id");
        co_return nullptr;
    }
    co_return co_await CampaignService::Instance()->RestartJourneyAsync(journeyId, campaignId);
}

Task<CampaignService::ClaimResult>
CampaignManager::ClaimJourneyTierAsync(QString journeyId, QString tierInstanceId, QString objectiveId) {
    if (journeyId.isEmpty() || tierInstanceId.isEmpty() || objectiveId.isEmpty()) {
        VELog::LogError("Empty campaign/tier instance/objective id");
        // Both parts of this result are empty, which ClaimObjectiveAsync treats as nothing
        // granted.
        co_return CampaignService::ClaimResult{};
    }
    // Naming the fields matters, as all three ids are strings and a swapped pair would still
    // compile.
    co_return co_await CampaignService::Instance()->ClaimJourneyTierAsync(
        {.JourneyId = journeyId, .TierInstanceId = tierInstanceId, .ObjectiveInstanceId = objectiveId});
}

Task<TierModelPtr> CampaignManager::GetCurrentTierAsync(QString journeyId) {
    if (journeyId.isEmpty()) {
        VELog::LogError("Empty journey id");
        co_return nullptr;
    }
    co_return co_await CampaignService::Instance()->GetCurrentTierAsync({.JourneyId = journeyId});
}

Task<std::optional<QList<CampaignModelPtr>>> CampaignManager::GetCampaignSpotlightsInfoAsync() {
    // Taken before the await so the answer can be matched to its session. If this is 2 and a
    // sign-out raises sessionsEnded to 3 meanwhile, the count is dropped, though the campaigns are
    // still returned.
    const int session = sessionsEnded;
    const CampaignService::SpotlightResult result =
        co_await CampaignService::Instance()->GetCampaignSpotlightsInfoAsync();
    // An answer without a count leaves the previous one in place.
    if (result.second && session == sessionsEnded) {
        campaignCount = result.second;
    }
    co_return result.first;
}

// Without forceRefresh this sends nothing and returns the kept count, which is empty until an
// answer in this session has brought one. With it, the member is read after the await, so a
// refresh that brings no count yields the earlier value.
Task<std::optional<int>> CampaignManager::GetCampaignCount(bool forceRefresh) {
    if (forceRefresh) {
        co_await GetCampaignSpotlightsInfoAsync();
    }
    co_return campaignCount;
}

Task<> CampaignManager::UnJoinCampaignAsync(QString journeyId, QString campaignId) {
    co_await CampaignService::Instance()->UnJoinJourneyAsync(journeyId, campaignId);
}

Task<Store::IapCbData> CampaignManager::InitiatePurchaseSequenceAsync(QString journeyId,
                                                                      QString tierInstanceId,
                                                                      QString objectiveId,
                                                                      Store::StoreItemPtr storeItem,
                                                                      RedemptionCompleteCallback callback) {
    // Items that need no confirmation skip both the price check and the confirmation events.
    if (storeItem->RequiresPurchaseConfirmation()) {
        if (!co_await Store::StoreManager::PreverifyPurchaseAsync(storeItem->Data().CurrencyCost)) {
            // Ends before AttemptPurchase, so the callback is not passed on and the caller learns
            // of the refusal from the result alone.
            co_return Store::IapCbData::GenerateFailed(Store::FailReason::None, "Purchasing not verified");
        }
        AnalyticsManager::TrackEventMetadata("campaigns.purchase_confirmed",
                                             {{"category_id", storeItem->CategoryId()},
                                              {"product_id", storeItem->ProductId()},
                                              {"store_id", storeItem->Id()}});
        AnalyticsManager::TrackEvent("campaigns.purchase_confirmed");
    }
    co_return co_await AttemptPurchase(journeyId, tierInstanceId, objectiveId, storeItem, callback);
}

Task<Store::IapCbData> CampaignManager::AttemptPurchase(QString journeyId, QString tierInstanceId,
                                                        QString objectiveId, Store::StoreItemPtr storeItem,
                                                        RedemptionCompleteCallback callback) {
    // Declared outside the block so that it outlives the loading guard.
    CampaignService::PurchaseResult result;
    {
        // The guard's scope ends before the celebration starts, so the overlay does not cover it;
        // the guard is also released if the purchase throws.
        const LoadingGuard loading =
            LoadingManager::ShowFullScreenLoadingScreen({.Timeout = LoadingOptions::NoTimeout});
        result = co_await CampaignPurchases::PurchaseAsync(journeyId, tierInstanceId, objectiveId, storeItem);
    }
    if (const auto store = Store::StoreManager::Instance()) {
        // Runs for failed results too, and is not awaited. The callback is moved away here and
        // must not be used afterwards.
        store->CelebrationRedemption(storeItem, result, std::move(callback));
    }
    co_return result;
}

// tierModel must not be null, as it is read without a check.
Task<JourneyModelPtr> CampaignManager::ClaimObjectiveAsync(TierModelPtr tierModel, QString objectiveId) {
    CampaignService::ClaimResult claim;
    {
        const LoadingGuard loading =
            LoadingManager::ShowFullScreenLoadingScreen({.Timeout = LoadingOptions::NoTimeout});
        claim = co_await ClaimJourneyTierAsync(tierModel->JourneyInstanceId(), tierModel->InstanceId(),
                                               objectiveId);
    }
    // These names refer into claim, which must therefore live until the end of the method.
    const auto& [journey, redemption] = claim;
    // Both parts are needed: the redemption is what gets delivered, the journey is what the caller
    // gets back.
    if (!journey || !redemption) {
        co_return nullptr;
    }
    QString imageURL = tierModel->ImageURL();
    // A tier image of "" or "  " gives way to the campaign's image; without a campaign model it
    // stays blank.
    if (IsBlank(imageURL) && journey->CampaignModel) {
        imageURL = journey->CampaignModel->ImageURL();
    }
    // The tier counts come from the journey the claim returned, not from the model held before it.
    const auto theme = std::make_shared<Redemption::CampaignThemeModel>(
        imageURL, journey->CompletedTierCount(), journey->TierCount(), 1);
    // Awaited, so the refreshes below start only after the delivery has finished.
    co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(redemption, false, theme);
    if (const auto profiles = Profile::ProfileManager::Instance()) {
        profiles->UpdateCurrentUserProfile(redemption->UserProfile, true, true);
    }
    // An Xp of 0 leaves the progression as it is. The function is tested first because calling an
    // empty std::function throws.
    if (redemption->Xp > 0 && RefreshMainProgression) {
        co_await RefreshMainProgression();
    }
    if (const auto activity = Activity::ActivityManager::Instance()) {
        activity->RefreshActivity(ActivityType::Campaigns, -1, true);
    }
    AnalyticsManager::TrackEventMetadata("campaigns.campaign_joined.objective_reward_claim_clicked",
                                         {{"campaign_id", journey->CampaignId()}});
    AnalyticsManager::TrackEvent("campaigns.campaign_joined.objective_reward_claim_clicked");
    co_return journey;
}

} // namespace Vexlin::Campaigns
