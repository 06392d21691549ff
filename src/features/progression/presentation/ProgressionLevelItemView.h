#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/progression/business/ProgressionModel.h"

namespace Vexlin {
class Animator;
class Button;
class ComplexMeter;
class Image;
class RoosterItem;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
class PropertyField;
class SpriteTogglePropertyField;
class TextMaterialTogglePropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Progression {

class ProgressionSequenceActionAnimator;

/// One level of a season in the hub: its number and progress ring, its free and pass rewards, a claim
/// button for whatever of them can be claimed and a mark for each one claimed. The bonus level shows its
/// lock, its progress within the loop and the completions not yet claimed. It carries the steps that the hub
/// plays on it, and the design switches that follow the pass, the level's completion and its progress.
class ProgressionLevelItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Steps = QList<Ref<ProgressionSequenceActionAnimator>>;
    using ClaimCallback = OwnedCallback<ProgressionModelPtr, ProgressionLevelModelPtr>;

    static constexpr auto PROGRESS_BAR_SUFFIX_TEXT = "XP";

    using Component::Component;

    /// Fills the cell for one level of `progressionModel`. With `hasExceededProgressAnimationCap` unset, the
    /// level in progress leaves its in-progress look to its new-level steps.
    void Init(ProgressionLevelModelPtr levelModel, ProgressionModelPtr progressionModel, bool levelCompleted,
              bool hasExceededProgressAnimationCap, ClaimCallback claimCallback,
              OwnedCallback<int> viewCallback, OwnedCallback<> purchaseBonusCallback);

    int SortKey() const { return levelModel ? levelModel->SortKey : -1; }
    bool IsBonusLevel() const { return levelModel && levelModel->IsBonusLevel; }
    bool IsLevelInProgress() const { return levelInProgress; }
    const ProgressionLevelModelPtr& Level() const { return levelModel; }

    const Steps& PremiumAnimationSequence() const { return premiumAnimationSequence; }
    const Steps& LevelCompleteAnimationSequence() const { return levelCompleteAnimationSequence; }
    const Steps& LevelHighlightAnimationSequence() const { return levelHighlightAnimationSequence; }
    const Steps& NewLevelAnimationSequence() const { return newLevelAnimationSequence; }
    const Steps& BonusLevelAnimationSequence() const { return bonusLevelAnimationSequence; }

    /// The look of the level's state, whatever an interrupted animation left.
    void UpdateLevelState();
    void UpdateLevelProgress();
    void SetClaimButtonStatus(const ProgressionLevelModel& level);
    void DisableAllClaimButtons();
    /// Sets the design switches one after another.
    Routine TogglePropertyFields(bool hasBonus, bool levelCompleted, bool inProgress);

    void ClaimButtonClicked();
    void LevelDetailViewButtonClicked();
    void SeasonPassPopupClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitNormalLevel(bool hasExceededProgressAnimationCap);
    void InitBonusLevel();

    AUTHORED_REQUIRED(TextItem, levelText);
    AUTHORED_REQUIRED(Image, levelRadialImage);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, bonusRedeemableItemPanel);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, freeRedeemableItemPanel);
    AUTHORED_REQUIRED(Button, levelDetailViewButton);
    AUTHORED_REF(Button, seasonPassPopupButton);
    /// The cell's own animator, reset each time the cell is filled.
    AUTHORED_REF(Animator, animator);
    AUTHORED_REQUIRED(SceneObject, normalLevelRoot);
    /// "{0} XP to unlock" or "Ready to claim" beside the claim buttons.
    AUTHORED_REF(TextItem, stateText);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, premiumAnimationSequence);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, levelCompleteAnimationSequence);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, levelHighlightAnimationSequence);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, newLevelAnimationSequence);
    AUTHORED_LIST(ProgressionSequenceActionAnimator, bonusLevelAnimationSequence);

    AUTHORED_REQUIRED(SceneObject, bonusLevelRoot);
    AUTHORED_REQUIRED(SceneObject, bonusLevelLockedRoot);
    AUTHORED_REQUIRED(SceneObject, premiumPassRequiredTextRoot);
    AUTHORED_REQUIRED(Button, bonusLevelClaimButton);
    AUTHORED_REQUIRED(Button, bonusLevelDetailViewButton);
    AUTHORED_REF(Button, bonusLevelSeasonPassPopupButton);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, bonusLevelRedeemableItemPanel);
    AUTHORED_REQUIRED(ComplexMeter, bonusLevelProgressBar);
    AUTHORED_REQUIRED(RoosterItem, bonusLevelClaimableRooster);

    AUTHORED_REQUIRED(Button, bonusClaimButton);
    AUTHORED_REQUIRED(Button, freeClaimButton);
    AUTHORED_REQUIRED(Button, bothClaimButton);
    AUTHORED_REQUIRED(SceneObject, bonusClaimCheck);
    AUTHORED_REQUIRED(SceneObject, freeClaimCheck);

    /// Set to whether the pass is bought.
    AUTHORED_LIST(Fields::ObjectTogglePropertyField, bonusObjectToggles);
    AUTHORED_LIST(Fields::SpriteTogglePropertyField, bonusSpriteToggles);
    AUTHORED_LIST(Fields::TextMaterialTogglePropertyField, bonusTextMaterialToggles);
    AUTHORED_LIST(Fields::PropertyField, bonusToggles);
    /// Set to whether the level lies below the season's current level.
    AUTHORED_LIST(Fields::SpriteTogglePropertyField, levelCompleteSpriteToggles);
    /// Set to whether the level is the one in progress.
    AUTHORED_LIST(Fields::ObjectTogglePropertyField, levelInProgressObjectToggles);

    ProgressionLevelModelPtr levelModel;
    ProgressionModelPtr progressionModel;
    ClaimCallback passedClaimCallback;
    OwnedCallback<int> passedViewCallback;
    OwnedCallback<> passedSeasonPassPurchasePopupCallback;
    bool levelInProgress = false;
    bool levelCompleted = false;
};

} // namespace Vexlin::Progression
