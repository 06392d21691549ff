#pragma once

#include "engine/events/Lifetime.h"
#include "engine/tasks/Task.h"
#include "features/ads/data/AdRewardService.h"
#include "platform/ads/AdNetworks.h"

#include <QSet>

namespace Vexlin::Ads {

/// Both ad networks on a machine that has neither. A video or an offer wall is a short popup that says it
/// is a stand-in; finishing it asks the back end to credit the reward, as the network's server would, with a
/// proof of the view signed with the key of the settings ([Ads] ProofKey).
class LocalAdNetwork : public RewardedVideoNetwork,
                       public OfferWallNetwork,
                       public EngineAdService,
                       public LifetimeOwner {
public:
    // RewardedVideoNetwork
    void SetUserId(const QString& id) override { userId = id; }
    void Init(const QString& appKey) override;
    void ShowRewardedVideo(const QString& placementName) override;
    void ShowOfferWall() override;
    void OnApplicationPause(bool isPaused) override { paused = isPaused; }
    /// No network caps here: the placements that `[Ads] CappedPlacements` lists count as capped.
    bool IsPlacementCapped(const QString& placementName) const override;

    // OfferWallNetwork
    bool IsConnected() const override { return connected; }
    void Connect(const QString& key) override;
    void CreatePlacement(const QString& name) override { placements.insert(name); }
    void RequestContent(const QString& name) override;
    bool IsContentReady(const QString& name) const override { return ready.contains(name); }
    bool IsContentAvailable(const QString& name) const override { return placements.contains(name); }
    void ShowContent(const QString& name) override;

    // EngineAdService
    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return engineAdsStarted; }
    void Initialize(const QString& gameId, bool testMode, AdServiceListener* listener) override;
    void Show(const QString& placementId, const QString& gamerSid, AdServiceListener* listener) override;

    QString UserId() const { return userId; }
    bool IsPaused() const { return paused; }

private:
    Task<> AnnounceAvailability();
    Task<> AnnounceConnection();
    Task<> FetchContent(QString name);
    void PlayVideo(const QString& placementName);
    AdViewProof ProveView(const QString& placementName, const QString& user) const;
    Task<> FinishVideo(QString placementName);
    void OpenOffers(const std::function<void()>& onDismiss, const QString& placementName);
    Task<> CompleteOffer(QString placementName, std::function<void()> onDismiss);
    Task<> StartEngineAds(AdServiceListener* listener);
    Task<> FinishEngineAd(QString placementId, QString user, AdServiceListener* listener);

    QString userId;
    QSet<QString> placements;
    QSet<QString> ready;
    QSet<QString> fetching;
    bool connected = false;
    bool paused = false;
    bool engineAdsStarted = false;
};

} // namespace Vexlin::Ads
