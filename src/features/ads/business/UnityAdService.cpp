/*
 * Plays rewarded coin and gem videos through the engine's ad service and works out the reward from
 * the change in the wallet. StartupAsync reads the placement ids and registers this object as
 * listener, so it has to run before a video is shown. ShowPlacement hands the service the
 * placement and the user data, and the outcome comes back through the listener methods. A
 * completed video leads from OnShowComplete to ShowRedemptionCelebration, which reads the profile
 * again, celebrates the gain and reports it.
 */
#include "features/ads/business/UnityAdService.h"

#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/popups/PopupManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Vexlin::Ads {
namespace {

constexpr auto Tag = "UnityAdService";

QString Setting(const char* key) {
    return ConfigManager::Get(ConfigSection::Ads, key, QString());
}

} // namespace

// QJsonObject sorts its keys, so profile "p1", app "x", type "coins" and os "android" give
// {"ad_type":"coins","app":"x","os":"android","profile_id":"p1"}. LocalAdNetwork reads the
// profile_id back from this text.
QString UnityAdService::UnityAdOptions::ToJson() const {
    const QJsonObject json{{"profile_id", ProfileId}, {"app", App}, {"ad_type", AdType}, {"os", Os}};
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// The result always holds a value. StartupAsync relies on this check, as it uses Service without
// testing it for null.
std::optional<bool> UnityAdService::Enabled() const {
    return ConfigManager::Get(ConfigSection::Ads, "useUnityAds", false) && Service && Service->IsSupported();
}

Task<bool> UnityAdService::StartupAsync() {
    GAME_ID = Setting("unityGameId");
    COIN_PLACEMENT_ID = Setting("coinPlacementId");
    GEM_PLACEMENT_ID = Setting("gemPlacementId");
    APP = GameConfig::BundleStringLower();
    Service->Initialize(GAME_ID, false, this);
    // Waits one frame, not for the service. Start-up reports true either way, and the real outcome
    // reaches OnInitializationComplete or OnInitializationFailed.
    co_await NextFrame();
    co_return true;
}

void UnityAdService::ShowCoinsVideo() {
    // The event counts videos handed to the service, not videos watched to the end; OnShowComplete
    // reports how they ended.
    if (ShowPlacement(COIN_PLACEMENT_ID, AD_TYPE_COINS)) {
        VELog::Log("Show Coins Video");
        AnalyticsManager::TrackEvent("unity_ads.watch.earn_coins");
    }
}

void UnityAdService::ShowGemsVideo() {
    if (ShowPlacement(GEM_PLACEMENT_ID, AD_TYPE_GEMS)) {
        VELog::Log("Show Gems Video");
        AnalyticsManager::TrackEvent("unity_ads.watch.earn_gems");
    }
}

bool UnityAdService::ShowPlacement(const QString& placementId, const QString& adType) {
    if (!Service || !Service->IsInitialized()) {
        ShowNoAdsAvailablePopup();
        return false;
    }
    const auto profiles = Profile::ProfileManager::Instance();
    const UnityAdOptions options{profiles ? profiles->ProfileId() : QString(), APP, adType, OS_ANDROID};
    // OnShowComplete receives just the placement id and looks the ad type up here. The entry is
    // made before Show because the service may call the listener from within that call. Showing
    // the placement again replaces its entry.
    adTypeMap.insert(placementId, adType);
    Service->Show(placementId, options.ToJson(), this);
    return true;
}

void UnityAdService::ShowNoAdsAvailablePopup() const {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    PopupData data;
    data.title = I2Loc::Get("Store/NO_VIDEOS_TITLE");
    data.message = I2Loc::Get("Store/NO_VIDEOS_MESSAGE");
    data.confirmText = I2Loc::Get("Common/Ok");
    data.cancelButtonReactsOnEscape = false;
    popups->Instantiate(data);
}

// The id is taken by value because the coroutine can outlast the caller's string while it waits.
Task<> UnityAdService::ShowRedemptionCelebration(QString placementId) {
    const auto profiles = Profile::ProfileManager::Instance();
    if (!profiles) {
        co_return;
    }
    const auto before = profiles->Current();
    // Kept as plain numbers from before the refresh, so the gain can be taken as a difference: 100
    // coins before and 150 after give a gain of 50.
    const int coins = before ? before->Coins() : 0;
    const int gems = before ? before->Gems() : 0;
    // Without the first read there is nothing to celebrate, but the wallet still catches up later.
    if (!co_await profiles->RefreshCurrentProfileOrAskAgain()) {
        co_return;
    }
    const auto after = profiles->Current();
    if (!after) {
        co_return;
    }
    // A placement that is neither the coin nor the gem one leaves the gain at 0 and ends at the
    // check below.
    QString currency;
    int gain = 0;
    if (placementId == COIN_PLACEMENT_ID) {
        currency = AnalyticsConstants::Currency::COINS;
        gain = after->Coins() - coins;
    } else if (placementId == GEM_PLACEMENT_ID) {
        currency = AnalyticsConstants::Currency::GEMS;
        gain = after->Gems() - gems;
    }
    // Also ends here when spending during the video used up the whole gain, since only the net
    // change is visible.
    if (gain <= 0) {
        co_return;
    }
    if (AdUnitsProvider::ShowRedemptionCelebration) {
        // This flag hides the gem balance of the same name. It puts the gain in one argument and
        // zero in the other: 50 coins become (50, 0), 5 gems become (0, 5).
        const bool gems = currency == AnalyticsConstants::Currency::GEMS;
        co_await AdUnitsProvider::ShowRedemptionCelebration(gems ? 0 : gain, gems ? gain : 0);
    }
    // Reported even where no celebration is set.
    AnalyticsManager::CurrencyGiven(currency, gain);
}

void UnityAdService::OnInitializationComplete() {
    VELog::Log("Init Success", Tag);
}

void UnityAdService::OnInitializationFailed(int error, const QString& message) {
    VELog::LogError(Format("Init Failed: [{0}]: {1}", error, message), Tag);
}

void UnityAdService::OnAdLoaded(const QString& placementId) {
    VELog::Log("Load Success: " + placementId, Tag);
}

void UnityAdService::OnFailedToLoad(const QString& placementId, AdLoadError error, const QString& message) {
    VELog::LogError(Format("Load Failed: [{0}:{1}] {2}", EnumName(error), placementId, message), Tag);
    // These errors tell the player that no video is coming; other load errors are only logged.
    if (error == AdLoadError::INITIALIZE_FAILED || error == AdLoadError::INVALID_ARGUMENT ||
        error == AdLoadError::NO_FILL) {
        ShowNoAdsAvailablePopup();
    }
}

void UnityAdService::OnShowFailure(const QString& placementId, AdShowError error, const QString& message) {
    VELog::LogError(Format("OnUnityAdsShowFailure: [{0}:{1}] {2}", EnumName(error), placementId, message),
                    Tag);
    if (error == AdShowError::NOT_INITIALIZED || error == AdShowError::NOT_READY ||
        error == AdShowError::INVALID_ARGUMENT) {
        ShowNoAdsAvailablePopup();
    }
}

void UnityAdService::OnShowStart(const QString& placementId) {
    VELog::Log("OnUnityAdsShowStart: " + placementId, Tag);
}

void UnityAdService::OnShowClick(const QString& placementId) {
    VELog::Log("OnUnityAdsShowClick: " + placementId, Tag);
}

void UnityAdService::OnShowComplete(const QString& placementId, AdShowCompletionState state) {
    VELog::Log(Format("OnUnityAdsShowComplete: [{0}]: {1}", EnumName(state), placementId), Tag);
    switch (state) {
    case AdShowCompletionState::SKIPPED:
        VELog::Log(Format("OnUnityAdsShowComplete: [{0}]", placementId), Tag);
        break;
    // LocalAdNetwork answers with this state when the back end did not credit the view, so no
    // celebration starts.
    case AdShowCompletionState::UNKNOWN:
        VELog::LogWarning("OnUnityAdsShowComplete: Ad loading failed", Tag);
        break;
    case AdShowCompletionState::COMPLETED:
        // Not awaited, so the event below does not wait for the profile read or the celebration.
        ShowRedemptionCelebration(placementId);
        break;
    }
    AnalyticsMetadata metadata;
    // Left out of the event when ShowPlacement has not recorded a type for this placement.
    if (adTypeMap.contains(placementId)) {
        metadata.Set("ad_type", adTypeMap.value(placementId));
    }
    metadata.Set("placementId", placementId);
    metadata.Set("show_result", EnumName(state));
    AnalyticsManager::ImmediateTrackEventMetadata("unity_ads.show", metadata);
}

} // namespace Vexlin::Ads
