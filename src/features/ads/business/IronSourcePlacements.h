#pragma once

#include "engine/events/Lifetime.h"
#include "features/ads/business/AdUnitsProvider.h"

namespace Vexlin::Ads {

/// Rewarded videos of the mediation network. A video's reward is granted once the network has said both that
/// it was earned and that the video was closed, in either order.
class IronSourcePlacements : public IAdUnitsProvider, public LifetimeOwner {
public:
    static constexpr auto REWARD_TYPE_ARCADE_ENERGY = "arcade_energy";

    /// Null when the build has no such network. Reads the app key from the settings.
    static std::shared_ptr<IronSourcePlacements> Instantiate();

    explicit IronSourcePlacements(std::shared_ptr<RewardedVideoNetwork> network);

    void ShowVideoPlacement(const QString& placementName) override;
    void ShowOfferWallPlacement() override;
    void RequestPlacements() override;

private:
    void OnShowFailed(const QString& error);
    void OnOpened();
    void OnRewarded(const RewardPlacement& placement);
    void OnClosed();
    void OnAvailabilityChanged(bool isAvailable);
    Task<> Grant();

    static inline QString m_AppKey;

    std::shared_ptr<RewardedVideoNetwork> network;
    bool videoFinished = false;
    bool rewardAvailable = false;
    RewardPlacement rewardPlacement;
};

} // namespace Vexlin::Ads
