/*
 * Turns the events of the rewarded-video network into granted rewards. Construction subscribes to
 * the events and then starts the network with the key that Instantiate has stored. For a video,
 * OnOpened clears the state, OnRewarded and OnClosed each set a flag, and the later of the two
 * starts Grant. Grant either hands over arcade energy or celebrates coins and reads the profile
 * again.
 */
#include "features/ads/business/IronSourcePlacements.h"

#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "engine/objects/Application.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Ads {

std::shared_ptr<IronSourcePlacements> IronSourcePlacements::Instantiate() {
    // Stored before the object is built, because the constructor already passes the key to the
    // network through RequestPlacements.
    m_AppKey = ConfigManager::Get(ConfigSection::IronSource, "ApiKey", QString());
    return AdUnitsProvider::VideoNetwork
               ? std::make_shared<IronSourcePlacements>(AdUnitsProvider::VideoNetwork)
               : nullptr;
}

IronSourcePlacements::IronSourcePlacements(std::shared_ptr<RewardedVideoNetwork> videoNetwork)
    : network(std::move(videoNetwork)) {
    network->SetUserId(NorkaPlayerPrefs::p_Name.Value());
    // The network credits the user it was told of, who changes when another one signs in.
    AuthorizationManager::SignedIn.Add(this,
                                       [this] { network->SetUserId(NorkaPlayerPrefs::p_Name.Value()); });
    network->ShowFailed.Add(this, &IronSourcePlacements::OnShowFailed);
    network->Opened.Add(this, &IronSourcePlacements::OnOpened);
    network->Rewarded.Add(this, &IronSourcePlacements::OnRewarded);
    network->Closed.Add(this, &IronSourcePlacements::OnClosed);
    network->AvailabilityChanged.Add(this, &IronSourcePlacements::OnAvailabilityChanged);
    Application::PauseChanged.Add(this, [this](bool isPaused) { network->OnApplicationPause(isPaused); });
    // Comes last so that the user id is set and the handlers are subscribed before the network
    // starts to raise events.
    RequestPlacements();
}

void IronSourcePlacements::ShowVideoPlacement(const QString& placementName) {
    network->ShowRewardedVideo(placementName);
}

void IronSourcePlacements::ShowOfferWallPlacement() {
    network->ShowOfferWall();
}

void IronSourcePlacements::RequestPlacements() {
    network->Init(m_AppKey);
}

void IronSourcePlacements::OnShowFailed(const QString& error) {
    VELog::LogError(error);
}

void IronSourcePlacements::OnOpened() {
    // videoFinished stays true after a video closes. Without this reset, the next video's reward
    // would be granted before that video had closed.
    rewardPlacement = {};
    videoFinished = false;
    rewardAvailable = false;
}

void IronSourcePlacements::OnRewarded(const RewardPlacement& placement) {
    rewardPlacement = placement;
    rewardAvailable = true;
    // True here when Closed came first. In the usual order the flag is still false, and OnClosed
    // grants instead.
    if (videoFinished) {
        Grant();
    }
}

void IronSourcePlacements::OnClosed() {
    videoFinished = true;
    if (rewardAvailable) {
        Grant();
    }
}

void IronSourcePlacements::OnAvailabilityChanged(bool isAvailable) {
    p_IsRewardedVideoAvailable = isAvailable;
}

Task<> IronSourcePlacements::Grant() {
    // Cleared at once, so a repeated Closed event finds no reward left to grant.
    rewardAvailable = false;
    // A copy, because another video may open while this coroutine waits, and OnOpened empties the
    // member.
    const RewardPlacement reward = rewardPlacement;
    const AnalyticsMetadata report{{"reward_type", reward.rewardName},
                                   {"reward_amount", QString::number(reward.rewardAmount)},
                                   {"placementId", reward.placementName}};
    // Arcade energy ends here, without the celebration, the profile read or the currency report.
    if (reward.rewardName == REWARD_TYPE_ARCADE_ENERGY) {
        if (AdUnitsProvider::ArcadeEnergyAcquired) {
            AdUnitsProvider::ArcadeEnergyAcquired(reward.rewardAmount);
        }
        AnalyticsManager::ImmediateTrackEventMetadata("iron_source_ads.show", report);
        co_return;
    }
    if (AdUnitsProvider::ShowRedemptionCelebration) {
        // The amount is passed as coins with zero gems: a reward of 50 celebrates (50, 0).
        co_await AdUnitsProvider::ShowRedemptionCelebration(reward.rewardAmount, 0);
    }
    if (const auto profiles = Profile::ProfileManager::Instance()) {
        // The server has credited the reward; should this read miss, the app reads again until it comes.
        co_await profiles->RefreshCurrentProfileOrAskAgain();
    }
    if (FeatureStateSettings::GetFeatureState("NewAds", FeatureState::Off) == FeatureState::On &&
        AdUnitsProvider::OpenFreeCoinsMenu) {
        AdUnitsProvider::OpenFreeCoinsMenu();
    }
    AnalyticsManager::ImmediateTrackEventMetadata("iron_source_ads.show", report);
    // An amount of zero still sends the show event above but reports no currency.
    if (reward.rewardAmount > 0) {
        AnalyticsManager::CurrencyGiven(AnalyticsConstants::Currency::COINS, reward.rewardAmount);
    }
}

} // namespace Vexlin::Ads
