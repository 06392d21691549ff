#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/progression/business/ProgressionModel.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Progression {

/// One level of a season in the hub: its number, its free and pass rewards with their claim states, the
/// points still needed, and a claim button while something can be claimed. The bonus level counts its
/// completions not yet claimed.
class ProgressionLevelItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Render(const ProgressionModelPtr& season, int index);
    const ProgressionLevelModelPtr& Level() const { return level; }
    bool IsClaimable() const { return claimable; }
    /// Draws the eye to the level for a moment.
    void Highlight();

    OwnedCallback<ProgressionLevelModelPtr> OnClaim;
    OwnedCallback<int> OnOpen;

    OBSERVABLE(bool, highlighted, Highlighted, false);
    /// 0 to 1 within the level, for the level in progress.
    OBSERVABLE(float, progress, Progress, 0);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, levelText);
    AUTHORED_REQUIRED(Button, claimButton);
    AUTHORED_REQUIRED(Button, openButton);
    AUTHORED_REF(TextItem, stateText);
    AUTHORED_REF(SceneObject, freeClaimedMark);
    AUTHORED_REF(SceneObject, bonusClaimedMark);
    AUTHORED_REF(SceneObject, bonusLockedMark);
    AUTHORED_REF(SceneObject, progressRoot);
    AUTHORED_REF(SceneObject, bonusRoot);
    AUTHORED_REF(TextItem, bonusCountText);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, freeRewards);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, bonusRewards);

    ProgressionLevelModelPtr level;
    int index = 0;
    bool claimable = false;
};

} // namespace Vexlin::Progression
