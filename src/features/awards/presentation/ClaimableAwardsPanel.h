#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "features/awards/data/AwardModel.h"

namespace Vexlin {
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Awards {

class AwardsController;

/// The user's claimable awards in a carousel, fetched again after each claim.
class ClaimableAwardsPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised with every list shown, an empty one too.
    Event<QList<AwardModelPtr>> OnRefresh;
    /// Raised after each claim in the panel.
    Event<> OnClaim;

    Task<> Refresh();
    /// Shows the given awards without fetching.
    void Init(QList<AwardModelPtr> awards, std::function<void()> onClaimedCb, bool trackClaimOrigin);

private:
    void OnClaimed();

    AUTHORED_REQUIRED(AwardsController, awardsController);
    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED(int, maxAwardCount, 10);
};

} // namespace Vexlin::Awards
