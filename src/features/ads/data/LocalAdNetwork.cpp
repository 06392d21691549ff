#include "features/ads/data/LocalAdNetwork.h"

#include "core/localization/I2Loc.h"
#include "engine/tasks/Tasks.h"
#include "features/ads/data/AdRewardService.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Ads {
namespace {

struct StandInTerms {
    const char* title;
    const char* message;
    const char* finish;
};

constexpr StandInTerms Video{"Ads/VIDEO_TITLE", "Ads/VIDEO_MESSAGE", "Ads/VIDEO_FINISH"};
constexpr StandInTerms Offers{"Ads/OFFERS_TITLE", "Ads/OFFERS_MESSAGE", "Ads/OFFERS_FINISH"};

/// The stand-in popup of a video or an offer wall: finishing it earns the reward, the other button leaves.
void ShowStandIn(const StandInTerms& terms, PopupCallback onFinish, PopupCallback onLeave) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        onLeave();
        return;
    }
    PopupData data;
    data.title = I2Loc::Get(terms.title);
    data.message = I2Loc::Get(terms.message);
    data.confirmText = I2Loc::Get(terms.finish);
    data.cancelText = I2Loc::Get("Ads/LEAVE");
    data.confirmCallback = std::move(onFinish);
    data.cancelCallback = std::move(onLeave);
    popups->Instantiate(data);
}

} // namespace

void LocalAdNetwork::Init(const QString&) {
    AnnounceAvailability();
}

Task<> LocalAdNetwork::AnnounceAvailability() {
    co_await NextFrame();
    RewardedVideoNetwork::AvailabilityChanged.Raise(true);
}

void LocalAdNetwork::ShowRewardedVideo(const QString& placementName) {
    RewardedVideoNetwork::Opened.Raise();
    RewardedVideoNetwork::Started.Raise();
    PlayVideo(placementName);
}

void LocalAdNetwork::PlayVideo(const QString& placementName) {
    ShowStandIn(Video, {this, [this, placementName] { FinishVideo(placementName); }},
                {this, [this] {
                     RewardedVideoNetwork::Ended.Raise();
                     RewardedVideoNetwork::Closed.Raise();
                 }});
}

Task<> LocalAdNetwork::FinishVideo(QString placementName) {
    RewardedVideoNetwork::Ended.Raise();
    const std::optional<RewardPlacement> reward = co_await AdRewardService::Claim(placementName);
    if (reward) {
        RewardedVideoNetwork::Rewarded.Raise(*reward);
    } else {
        RewardedVideoNetwork::ShowFailed.Raise("The reward of " + placementName + " was not credited");
    }
    RewardedVideoNetwork::Closed.Raise();
}

void LocalAdNetwork::ShowOfferWall() {
    OpenOffers({}, "offer_wall");
}

void LocalAdNetwork::Connect(const QString&) {
    AnnounceConnection();
}

Task<> LocalAdNetwork::AnnounceConnection() {
    co_await NextFrame();
    connected = true;
    ConnectSucceeded.Raise();
}

void LocalAdNetwork::RequestContent(const QString& name) {
    // One fetch at a time for each placement, which then answers every request made meanwhile.
    if (!fetching.contains(name)) {
        fetching.insert(name);
        FetchContent(name);
    }
}

Task<> LocalAdNetwork::FetchContent(QString name) {
    co_await NextFrame();
    fetching.remove(name);
    if (!placements.contains(name)) {
        RequestFailure.Raise(name, "No such placement");
        co_return;
    }
    ready.insert(name);
    ContentReady.Raise(name);
}

void LocalAdNetwork::ShowContent(const QString& name) {
    if (!ready.remove(name)) {
        return;
    }
    ContentShown.Raise(name);
    OpenOffers([this, name] { ContentDismissed.Raise(name); }, name);
}

void LocalAdNetwork::OpenOffers(const std::function<void()>& onDismiss, const QString& placementName) {
    ShowStandIn(Offers, {this, [this, placementName, onDismiss] { CompleteOffer(placementName, onDismiss); }},
                {this, [onDismiss] {
                     if (onDismiss) {
                         onDismiss();
                     }
                 }});
}

Task<> LocalAdNetwork::CompleteOffer(QString placementName, std::function<void()> onDismiss) {
    co_await AdRewardService::Claim(placementName);
    if (onDismiss) {
        onDismiss();
    }
}

void LocalAdNetwork::Initialize(const QString&, bool, AdServiceListener* listener) {
    StartEngineAds(listener);
}

Task<> LocalAdNetwork::StartEngineAds(AdServiceListener* listener) {
    co_await NextFrame();
    engineAdsStarted = true;
    listener->OnInitializationComplete();
}

void LocalAdNetwork::Show(const QString& placementId, const QString&, AdServiceListener* listener) {
    listener->OnShowStart(placementId);
    ShowStandIn(Video, {this, [this, placementId, listener] { FinishEngineAd(placementId, listener); }},
                {this, [placementId, listener] {
                     listener->OnShowComplete(placementId, AdShowCompletionState::SKIPPED);
                 }});
}

Task<> LocalAdNetwork::FinishEngineAd(QString placementId, AdServiceListener* listener) {
    const bool credited = (co_await AdRewardService::Claim(placementId)).has_value();
    listener->OnShowComplete(placementId,
                             credited ? AdShowCompletionState::COMPLETED : AdShowCompletionState::UNKNOWN);
}

} // namespace Vexlin::Ads
