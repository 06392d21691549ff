/*
 * Stands in for the rewarded-video network, the offer wall and the engine's ad service, with
 * popups in place of real ads. Finishing a popup makes ProveView sign the view and AdRewardService
 * claim it; the outcome then goes out as network events or listener calls. Leaving a popup claims
 * nothing but still reports the end of a video. Initialization, connection and content fetches
 * answer one frame later, so callers can finish their own setup first.
 */
#include "features/ads/data/LocalAdNetwork.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "engine/records/Json.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Guid.h"
#include "ui/popups/PopupManager.h"

#include <QMessageAuthenticationCode>

namespace Vexlin::Ads {
namespace {

// Localization keys, not texts; ShowStandIn looks them up each time it builds a popup.
struct StandInTerms {
    const char* title;
    const char* message;
    const char* finish;
};

constexpr StandInTerms Video{"Ads/VIDEO_TITLE", "Ads/VIDEO_MESSAGE", "Ads/VIDEO_FINISH"};
constexpr StandInTerms Offers{"Ads/OFFERS_TITLE", "Ads/OFFERS_MESSAGE", "Ads/OFFERS_FINISH"};

/// The user data that the engine's ad service is shown with.
struct GamerSid {
    // The field name has to match the key that UnityAdOptions::ToJson writes.
    RECORD(GamerSid);
    FIELD(QString, ProfileId, "profile_id");
};

/// The stand-in popup of a video or an offer wall: finishing it earns the reward, the other button leaves.
void ShowStandIn(const StandInTerms& terms, PopupCallback onFinish, PopupCallback onLeave) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        // Without a popup manager the view counts as left, so the caller still gets its closing
        // event.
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

// Signs the view id, placement and user, joined by newlines in that order; a verifier has to build
// the same text. Id "a", placement "coins" and user "u1" give "a", "coins" and "u1" on three
// lines. The 32-byte HMAC-SHA256 becomes 44 Base64 characters. The new id sets apart two views of
// the same placement by the same user.
AdViewProof LocalAdNetwork::ProveView(const QString& placementName, const QString& user) const {
    AdViewProof proof;
    proof.ViewId = NewGuid();
    proof.PlacementName = placementName;
    proof.UserId = user;
    const QByteArray key = ConfigManager::Get(ConfigSection::Ads, "ProofKey", QString()).toLatin1();
    const QString signedText = proof.ViewId + '\n' + placementName + '\n' + user;
    proof.Signature =
        QMessageAuthenticationCode::hash(signedText.toUtf8(), key, QCryptographicHash::Sha256).toBase64();
    return proof;
}

void LocalAdNetwork::Init(const QString&) {
    AnnounceAvailability();
}

Task<> LocalAdNetwork::AnnounceAvailability() {
    co_await NextFrame();
    RewardedVideoNetwork::AvailabilityChanged.Raise(true);
}

bool LocalAdNetwork::IsPlacementCapped(const QString& placementName) const {
    return ConfigManager::GetArray<QString>(ConfigSection::Ads, "CappedPlacements").contains(placementName);
}

void LocalAdNetwork::ShowRewardedVideo(const QString& placementName) {
    // Raised before the popup opens, because IronSourcePlacements clears its reward state on this
    // event.
    RewardedVideoNetwork::Opened.Raise();
    RewardedVideoNetwork::Started.Raise();
    PlayVideo(placementName);
}

void LocalAdNetwork::PlayVideo(const QString& placementName) {
    ShowStandIn(Video, {this, [this, placementName] { FinishVideo(placementName); }},
                {this, [this] {
                     // Closed without Rewarded tells the listeners that the video earned nothing.
                     RewardedVideoNetwork::Ended.Raise();
                     RewardedVideoNetwork::Closed.Raise();
                 }});
}

Task<> LocalAdNetwork::FinishVideo(QString placementName) {
    RewardedVideoNetwork::Ended.Raise();
    // The claim is awaited before Closed is raised, so here a reward precedes the closing and
    // IronSourcePlacements grants it in OnClosed. Closed follows a refused claim too.
    const std::optional<RewardPlacement> reward =
        co_await AdRewardService::Claim(placementName, ProveView(placementName, userId));
    if (reward) {
        RewardedVideoNetwork::Rewarded.Raise(*reward);
    } else {
        RewardedVideoNetwork::ShowFailed.Raise("The reward of " + placementName + " was not credited");
    }
    RewardedVideoNetwork::Closed.Raise();
}

void LocalAdNetwork::ShowOfferWall() {
    // The empty callback means that this path raises no ContentDismissed, unlike ShowContent.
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
    // Removed before either answer is raised, so a handler can request the same name again. Three
    // requests within one frame get a single answer.
    fetching.remove(name);
    if (!placements.contains(name)) {
        RequestFailure.Raise(name, "No such placement");
        co_return;
    }
    // Marked ready before the event, since TapJoyPlacements may call ShowContent from its handler,
    // and that does nothing for a name that is not ready.
    ready.insert(name);
    ContentReady.Raise(name);
}

void LocalAdNetwork::ShowContent(const QString& name) {
    // Tests and uses up the readiness in one step, so showing the content again takes another
    // fetch.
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
    // The result is not looked at: the wall is dismissed whether or not the offer was credited,
    // and TapJoyPlacements then reads the profile again.
    co_await AdRewardService::Claim(placementName, ProveView(placementName, userId));
    if (onDismiss) {
        onDismiss();
    }
}

void LocalAdNetwork::Initialize(const QString&, bool, AdServiceListener* listener) {
    StartEngineAds(listener);
}

Task<> LocalAdNetwork::StartEngineAds(AdServiceListener* listener) {
    // The listener is held as a plain pointer across this wait, so it has to stay alive until it
    // is called.
    co_await NextFrame();
    engineAdsStarted = true;
    listener->OnInitializationComplete();
}

void LocalAdNetwork::Show(const QString& placementId, const QString& gamerSid, AdServiceListener* listener) {
    listener->OnShowStart(placementId);
    // The user comes from the data passed to Show, not from userId as for the other two networks.
    // Text that cannot be parsed gives an empty user.
    const QString user = TryFromJson<GamerSid>(gamerSid.toUtf8()).value_or(GamerSid()).ProfileId;
    ShowStandIn(Video,
                {this, [this, placementId, user, listener] { FinishEngineAd(placementId, user, listener); }},
                {this, [placementId, listener] {
                     listener->OnShowComplete(placementId, AdShowCompletionState::SKIPPED);
                 }});
}

Task<> LocalAdNetwork::FinishEngineAd(QString placementId, QString user, AdServiceListener* listener) {
    // COMPLETED requires a credited claim, which is why UnityAdService can start its celebration
    // on that state alone.
    const bool credited =
        (co_await AdRewardService::Claim(placementId, ProveView(placementId, user))).has_value();
    listener->OnShowComplete(placementId,
                             credited ? AdShowCompletionState::COMPLETED : AdShowCompletionState::UNKNOWN);
}

} // namespace Vexlin::Ads
