#pragma once

#include "engine/events/Event.h"

#include <QString>

namespace Vexlin {

/// What a finished rewarded video earns.
struct RewardPlacement {
    QString placementName;
    QString rewardName;
    int rewardAmount = 0;
};

/// The mediation network that plays rewarded videos and shows its own offer wall.
class RewardedVideoNetwork {
public:
    virtual ~RewardedVideoNetwork() = default;

    virtual void SetUserId(const QString& userId) = 0;
    /// Starts the network for rewarded videos.
    virtual void Init(const QString& appKey) = 0;
    virtual void ShowRewardedVideo(const QString& placementName) = 0;
    virtual void ShowOfferWall() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    /// Whether the network has no more videos of this placement for the user for now.
    virtual bool IsPlacementCapped(const QString& placementName) const = 0;

    Event<QString> ShowFailed;
    Event<> Opened;
    /// Arrives before or after Closed.
    Event<RewardPlacement> Rewarded;
    Event<> Closed;
    Event<bool> AvailabilityChanged;
    Event<> Started;
    Event<> Ended;
};

/// The offer network: named placements that fetch their content and then show it.
class OfferWallNetwork {
public:
    virtual ~OfferWallNetwork() = default;

    virtual bool IsConnected() const = 0;
    virtual void Connect(const QString& key) = 0;
    Event<> ConnectSucceeded;
    Event<> ConnectFailed;

    virtual void SetUserId(const QString& userId) = 0;
    virtual void CreatePlacement(const QString& name) = 0;
    virtual void RequestContent(const QString& name) = 0;
    virtual bool IsContentReady(const QString& name) const = 0;
    virtual bool IsContentAvailable(const QString& name) const = 0;
    virtual void ShowContent(const QString& name) = 0;

    /// The placement and the network's error.
    Event<QString, QString> RequestFailure;
    Event<QString> ContentReady;
    Event<QString> ContentShown;
    Event<QString> ContentDismissed;
};

/// How a video of the ad service ended.
enum class AdShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };
enum class AdLoadError { INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT, UNKNOWN };
enum class AdShowError { NOT_INITIALIZED, NOT_READY, VIDEO_PLAYER_ERROR, INVALID_ARGUMENT, NO_CONNECTION };

/// Told what the ad service did.
class AdServiceListener {
public:
    virtual ~AdServiceListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(int error, const QString& message) = 0;
    virtual void OnAdLoaded(const QString& placementId) = 0;
    virtual void OnFailedToLoad(const QString& placementId, AdLoadError error, const QString& message) = 0;
    virtual void OnShowFailure(const QString& placementId, AdShowError error, const QString& message) = 0;
    virtual void OnShowStart(const QString& placementId) = 0;
    virtual void OnShowClick(const QString& placementId) = 0;
    virtual void OnShowComplete(const QString& placementId, AdShowCompletionState state) = 0;
};

/// The ad service of the engine's own vendor, which plays rewarded videos by placement id.
class EngineAdService {
public:
    virtual ~EngineAdService() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    /// The listener must outlive the service's calls.
    virtual void Initialize(const QString& gameId, bool testMode, AdServiceListener* listener) = 0;
    /// `gamerSid` is the user data that the service hands to the back end with the reward.
    virtual void Show(const QString& placementId, const QString& gamerSid, AdServiceListener* listener) = 0;
};

} // namespace Vexlin
