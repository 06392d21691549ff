#pragma once

#include "engine/text/DateTime.h"

#include <QString>

namespace Vexlin::Home {

/// What a card of home's free-rewards module shows of its reward.
class IRewardSpotlightData {
public:
    virtual ~IRewardSpotlightData() = default;

    virtual QString GetSpotlightTitle() const = 0;
    virtual bool GetSpotlightIsClaimable() const = 0;
    /// UTC.
    virtual DateTime GetSpotlightClaimableTime() const = 0;
};

} // namespace Vexlin::Home
