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

} // namespace Vexlin
