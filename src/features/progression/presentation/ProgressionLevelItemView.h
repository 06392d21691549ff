#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/progression/business/ProgressionModel.h"

namespace Vexlin {
class Animator;
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Progression {

class ProgressionSequenceActionAnimator;

/// One level of a season in the hub: its number, its free and pass rewards with their claim states, the
/// points still needed, and a claim button while something can be claimed. The bonus level counts its
/// completions not yet claimed. It carries the steps that the hub plays on it.
class ProgressionLevelItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Steps = QList<Ref<ProgressionSequenceActionAnimator>>;

    using Component::Component;

    /// With `hasExceededProgressAnimationCap` unset, the level in progress waits for its new-level steps to
    /// show its progress.
    void Render(const ProgressionModelPtr& season, int index, bool hasExceededProgressAnimationCap = true);
    int SortKey() const { return index; }
    bool IsBonusLevel() const { return level && level->IsBonusLevel; }
    bool IsLevelInProgress() const { return levelInProgress; }

    const Steps& PremiumAnimationSequence() const { return premiumAnimationSequence; }
    const Steps& LevelCompleteAnimationSequence() const { return levelCompleteAnimationSequence; }
    const Steps& LevelHighlightAnimationSequence() const { return levelHighlightAnimationSequence; }
    const Steps& NewLevelAnimationSequence() const { return newLevelAnimationSequence; }
    const Steps& BonusLevelAnimationSequence() const { return bonusLevelAnimationSequence; }
    const ProgressionLevelModelPtr& Level() const { return level; }
    bool IsClaimable() const { return claimable; }

    OwnedCallback<ProgressionLevelModelPtr> OnClaim;
    OwnedCallback<int> OnOpen;
    /// Buys the season's pass; the pass popup calls it.
    OwnedCallback<> OnPurchasePass;

    /// 0 to 1 within the level, for the level in progress.
    OBSERVABLE(float, progress, Progress, 0);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    /// The look of the level's state, whatever an interrupted animation left.
    void UpdateLevelState();
    /// Offers the pass, unless the season has ended.
    void SeasonPassPopupClicked();

    AUTHORED_REQUIRED(TextItem, levelText);
    AUTHORED_REQUIRED(Button, claimButton);
    AUTHORED_REF(Button, openButton);
    AUTHORED_REF(TextItem, stateText);
    AUTHORED_REF(SceneObject, freeClaimedMark);
    AUTHORED_REF(SceneObject, bonusClaimedMark);
    AUTHORED_REF(SceneObject, bonusLockedMark);
    /// On the lock: offers the pass while it is not bought.
    AUTHORED_REF(Button, seasonPassPopupButton);
    AUTHORED_REF(SceneObject, progressRoot);
    AUTHORED_REF(SceneObject, bonusRoot);
    AUTHORED_REF(TextItem, bonusCountText);
    /// "120 / 500 XP" within the bonus level.
    AUTHORED_REF(TextItem, bonusProgressText);
    AUTHORED_REF(Redemption::RedeemableItemPanel, freeRewards);
    AUTHORED_REF(Redemption::RedeemableItemPanel, bonusRewards);
    /// The cell's own animator, reset each time the cell is filled.
    AUTHORED_REF(Animator, animator);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, premiumAnimationSequence);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, levelCompleteAnimationSequence);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, levelHighlightAnimationSequence);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, newLevelAnimationSequence);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, bonusLevelAnimationSequence);

    ProgressionModelPtr season;
    ProgressionLevelModelPtr level;
    int index = 0;
    bool claimable = false;
    bool levelInProgress = false;
};

} // namespace Vexlin::Progression
