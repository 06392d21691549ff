#pragma once

#include "core/config/FeatureState.h"
#include "engine/objects/Component.h"
#include "features/home/presentation/rewards/RewardSpotlightData.h"

namespace Vexlin::Home {

class FeatureSpotlightView;

/// Home's free-rewards module: the mystery box and the current timed reward side by side, each claimed from
/// its card. Claims put the next state of their card in place.
class RewardSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int VisibleItemCount = 2;
    static constexpr auto FeatureKey = "HomeModule_Rewards";

    using Component::Component;

    /// Builds the cards anew: the mystery box first, then the timed reward, whose card waits for its query.
    Task<> FetchRewards(bool forceRefresh);
    Task<> Reload();
    Task<> OnClaimMysteryBox();
    Task<> OnClaimTimeClaimable(TimedClaimables::TimedClaimablePtr data);
    Task<> OnViewMysteryBoxDetails();
    void SetMysteryBox(DateTime nextClaimTime);
    void CreateTimeClaimable(std::optional<Task<TimedClaimables::TimedClaimablePtr>> pending);

    const QList<RewardSpotlightDataPtr>& RewardData() const { return rewardSpotlightData; }

protected:
    void Start() override;

private:
    /// Waits for the card's query, then claims what it brought.
    Task<> ClaimPending(Task<TimedClaimables::TimedClaimablePtr> pending);
    void ShowData();

    AUTHORED_REQUIRED(FeatureSpotlightView, view);

    QList<RewardSpotlightDataPtr> rewardSpotlightData;
};

} // namespace Vexlin::Home
