#pragma once

#include "core/events/IEvent.h"
#include "engine/text/DateTime.h"

namespace Vexlin::TimedClaimables {

/// A timed reward becomes claimable at `timeData`, a device-local time.
struct CoinRewardReadyEvent : IEvent {
    CoinRewardReadyEvent(DateTime time, QString id) : timeData(time), claimableId(std::move(id)) {}
    DateTime timeData;
    QString claimableId;
};

/// A timed reward has just been claimed.
struct CoinRewardClaimedEvent : IEvent {
    explicit CoinRewardClaimedEvent(QString id) : claimableId(std::move(id)) {}
    QString claimableId;
};

} // namespace Vexlin::TimedClaimables
