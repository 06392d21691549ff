/*
 * Fills one reusable cell of the season's level list and passes its taps on through callbacks.
 * Init stores the models, flags and callbacks, then lays out either the normal level or the bonus
 * level, turning off the root of the other. The progress flag, the claim buttons and the design
 * switches are derived from that stored state, so enabling or disabling the cell can apply them
 * again without a new Init. The cell claims nothing itself: the claim and detail callbacks belong
 * to whoever filled it, and the pass button opens the purchase popup with the callback it was
 * given.
 */
#include "features/progression/presentation/ProgressionLevelItemView.h"

#include "core/localization/I2Loc.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "features/progression/presentation/LookSwitches.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/fields/TextFields.h"
#include "ui/fields/ToggleFields.h"
#include "ui/widgets/badges/RoosterItem.h"
#include "ui/widgets/meters/ComplexMeter.h"

#include <algorithm>

namespace Vexlin::Progression {
namespace {

using Status = ProgressionLevelModel::ClaimStatus;

} // namespace

// The loops go over addresses, so the handlers are attached through the members themselves and not
// through copies. Normal and bonus buttons share the same handlers, which take the level from
// levelModel at the moment of the tap.
void ProgressionLevelItemView::Awake() {
    // Each claim button claims whatever the level has to claim.
    for (const AuthoredRef<Button>* button :
         {&bonusClaimButton, &freeClaimButton, &bothClaimButton, &bonusLevelClaimButton}) {
        (*button)->Clicked.Add(this, &ProgressionLevelItemView::ClaimButtonClicked);
    }
    levelDetailViewButton->Clicked.Add(this, &ProgressionLevelItemView::LevelDetailViewButtonClicked);
    bonusLevelDetailViewButton->Clicked.Add(this, &ProgressionLevelItemView::LevelDetailViewButtonClicked);
    for (const AuthoredRef<Button>* button : {&seasonPassPopupButton, &bonusLevelSeasonPassPopupButton}) {
        if (*button) {
            (*button)->Clicked.Add(this, &ProgressionLevelItemView::SeasonPassPopupClicked);
        }
    }
}

void ProgressionLevelItemView::Init(ProgressionLevelModelPtr level, ProgressionModelPtr season,
                                    bool completed, bool hasExceededProgressAnimationCap,
                                    ClaimCallback claimCallback, OwnedCallback<int> viewCallback,
                                    OwnedCallback<> purchaseBonusCallback) {
    // A reused cell carries nothing of an earlier animation.
    if (animator) {
        animator->SetEnabled(false);
        animator->Stop();
        animator->Rebind();
    }
    // The arguments are moved from here on, so the code below has to read the members. They are
    // stored before the null check, so a cell given no model also drops its previous one and its
    // click handlers do nothing.
    levelModel = std::move(level);
    progressionModel = std::move(season);
    levelCompleted = completed;
    passedClaimCallback = std::move(claimCallback);
    passedViewCallback = std::move(viewCallback);
    passedSeasonPassPurchasePopupCallback = std::move(purchaseBonusCallback);
    if (!levelModel || !progressionModel) {
        Object()->SetActive(false);
        return;
    }
    if (levelModel->IsBonusLevel) {
        InitBonusLevel();
    } else {
        InitNormalLevel(hasExceededProgressAnimationCap);
    }
}

void ProgressionLevelItemView::InitNormalLevel(bool hasExceededProgressAnimationCap) {
    const ProgressionLevelModel& level = *levelModel;
    bonusLevelRoot->SetActive(false);
    normalLevelRoot->SetActive(true);
    levelText->SetText(QString::number(level.DisplayLevel()));
    // Has to run before the switches are set, since it works out levelInProgress, which they read.
    UpdateLevelProgress();
    SetClaimButtonStatus(level);
    // The in-progress look shows at once only when the hub will not play the level's new-level steps.
    TogglePropertyFields(progressionModel->BonusPurchased(), levelCompleted,
                         hasExceededProgressAnimationCap && levelInProgress);

    const Status free = level.FreeRedeemableClaimStatus;
    const Status bonus = level.BonusRedeemableClaimStatus;
    // InProgress is tested first, so the points needed win over the claimable text when the two
    // rewards differ in status.
    if (free == Status::InProgress || bonus == Status::InProgress) {
        // With progress of its own, a level at 40 of 100 needs 60. With a negative CurrentValue
        // the season's total is used instead: a requirement of 500 with 320 accrued needs 180. The
        // text shows zero if the result is negative.
        const int needed = level.CurrentValue >= 0
                               ? level.NextRequiredValue - level.CurrentValue
                               : level.LevelRequirement() - progressionModel->AccruedValue();
        stateText.SetText(I2Loc::Get("Progressions/XP_NEEDED_TO_UNLOCK", {std::max(0, needed)}));
    } else {
        const bool claimable = free == Status::Claimable || bonus == Status::Claimable;
        stateText.SetText(claimable ? I2Loc::Get("Common/Claimable") : QString());
    }

    // A tap on a reward opens the level in full.
    const OwnedCallback<> openDetails(this, &ProgressionLevelItemView::LevelDetailViewButtonClicked);
    // A level without a pass reward leaves that place empty.
    const bool hasBonusReward = level.BonusRedeemable && bonus != Status::Empty;
    bonusRedeemableItemPanel->Object()->SetActive(hasBonusReward);
    if (hasBonusReward) {
        bonusRedeemableItemPanel->Init(level.BonusRedeemable, false, {}, openDetails);
    }
    freeRedeemableItemPanel->Init(level.FreeRedeemable, false, {}, openDetails);
    // Once the season has ended the pass can no longer be bought from here. SeasonPassPopupClicked
    // tests the same condition again before it opens the popup.
    seasonPassPopupButton.SetInteractable(!progressionModel->IsEndedSeason());
}

void ProgressionLevelItemView::InitBonusLevel() {
    const ProgressionModel& season = *progressionModel;
    const ProgressionLevelModel& level = *levelModel;
    bonusLevelRoot->SetActive(true);
    normalLevelRoot->SetActive(false);
    // The bonus level opens only at the season's top, and only with the pass.
    bonusLevelLockedRoot->SetActive(!(season.CurrentLevel() == season.MaxLevel() && season.BonusPurchased()));
    premiumPassRequiredTextRoot->SetActive(!season.BonusPurchased());
    // Negative values, which stand for no progress, are drawn as zero.
    bonusLevelProgressBar->SetProgress(std::max(0, level.CurrentValue), std::max(0, level.NextRequiredValue),
                                       PROGRESS_BAR_SUFFIX_TEXT);
    // Each completion of the bonus level is claimed on its own.
    const int unclaimed = season.BonusLevelCompletedCount() - season.BonusLevelClaimedCount();
    bonusLevelClaimableRooster->SetRoosterCount(season.BonusPurchased() ? std::max(0, unclaimed) : 0);
    bonusLevelClaimButton->Object()->SetActive(unclaimed >= 1 && season.BonusPurchased());
    TogglePropertyFields(season.BonusPurchased(), levelCompleted, false);
    // Offered only without the pass. In an ended season the button stays visible but cannot be
    // pressed.
    if (bonusLevelSeasonPassPopupButton) {
        bonusLevelSeasonPassPopupButton->Object()->SetActive(!season.BonusPurchased());
        bonusLevelSeasonPassPopupButton->SetInteractable(!season.IsEndedSeason());
    }
    // The bonus level's reward is held as its free reward.
    bonusLevelRedeemableItemPanel->Init(
        level.FreeRedeemable, false, {},
        OwnedCallback<>(this, &ProgressionLevelItemView::LevelDetailViewButtonClicked));
}

// Works out levelInProgress afresh and fills the ring to match. The flag is cleared first, so a
// cell without a level never keeps the value of an earlier one.
void ProgressionLevelItemView::UpdateLevelProgress() {
    levelInProgress = false;
    if (!levelModel) {
        return;
    }
    // A -1 in either value marks a level that is not in progress. Its ring is drawn full and the
    // flag stays false.
    if (levelModel->NextRequiredValue != -1 && levelModel->CurrentValue != -1) {
        levelInProgress = true;
        // A level that asks for nothing counts as filled.
        const float fill = levelModel->NextRequiredValue > 0
                               ? static_cast<float>(levelModel->CurrentValue) /
                                     static_cast<float>(levelModel->NextRequiredValue)
                               : 1.0F;
        levelRadialImage->SetFillAmount(std::clamp(fill, 0.0F, 1.0F));
    } else {
        levelRadialImage->SetFillAmount(1);
    }
}

// Clears the normal level's claim buttons and claimed marks. The bonus level's button is not among
// them; InitBonusLevel sets that one.
void ProgressionLevelItemView::DisableAllClaimButtons() {
    bonusClaimButton->Object()->SetActive(false);
    freeClaimButton->Object()->SetActive(false);
    bothClaimButton->Object()->SetActive(false);
    bonusClaimCheck->SetActive(false);
    freeClaimCheck->SetActive(false);
}

// Everything is cleared first, so a refilled cell ends with at most one of the three buttons: the
// shared one when both rewards are claimable, otherwise the one for the claimable reward. The
// marks are set separately, so a claimed free reward can show its mark beside the pass reward's
// button.
void ProgressionLevelItemView::SetClaimButtonStatus(const ProgressionLevelModel& level) {
    DisableAllClaimButtons();
    const bool bonus = level.BonusRedeemableClaimStatus == Status::Claimable;
    const bool free = level.FreeRedeemableClaimStatus == Status::Claimable;
    if (bonus && free) {
        bothClaimButton->Object()->SetActive(true);
    } else if (bonus) {
        bonusClaimButton->Object()->SetActive(true);
    } else if (free) {
        freeClaimButton->Object()->SetActive(true);
    }
    bonusClaimCheck->SetActive(level.BonusRedeemableClaimStatus == Status::Claimed);
    freeClaimCheck->SetActive(level.FreeRedeemableClaimStatus == Status::Claimed);
}

// The flags are copies held by the coroutine, so refilling the cell while it is suspended does not
// change the values it is applying.
Routine ProgressionLevelItemView::TogglePropertyFields(bool hasBonus, bool completed, bool inProgress) {
    // The pass's switches, the level's completion, its progress.
    co_await LookSwitches()
        .Add(bonusObjectToggles, hasBonus)
        .Add(bonusSpriteToggles, hasBonus)
        .Add(bonusTextMaterialToggles, hasBonus)
        .Add(bonusToggles, hasBonus)
        .Add(levelCompleteSpriteToggles, completed)
        .Add(levelInProgressObjectToggles, inProgress)
        .Apply();
}

// Applies the stored state again but leaves the texts and reward panels as Init set them. It
// passes levelInProgress without the animation cap, so the in-progress look can appear here even
// where Init held it back for the new-level steps.
void ProgressionLevelItemView::UpdateLevelState() {
    if (!progressionModel || !levelModel) {
        return;
    }
    TogglePropertyFields(progressionModel->BonusPurchased(), levelCompleted, levelInProgress);
    SetClaimButtonStatus(*levelModel);
    UpdateLevelProgress();
}

void ProgressionLevelItemView::OnEnable() {
    // A cell that comes back into use shows the state it was filled with.
    if (progressionModel) {
        TogglePropertyFields(progressionModel->BonusPurchased(), levelCompleted, levelInProgress);
    }
}

// Settles the look as the cell goes out of use. It does nothing if the cell has no models, as when
// Init hides a cell that was given none.
void ProgressionLevelItemView::OnDisable() {
    UpdateLevelState();
}

// Hands over the season together with the level. Nothing in the cell changes here; its claim
// buttons change when the status is next applied.
void ProgressionLevelItemView::ClaimButtonClicked() {
    if (progressionModel && levelModel) {
        passedClaimCallback(progressionModel, levelModel);
    }
}

// Passes the level's SortKey, not the cell's place in the list.
void ProgressionLevelItemView::LevelDetailViewButtonClicked() {
    if (levelModel) {
        passedViewCallback(levelModel->SortKey);
    }
}

void ProgressionLevelItemView::SeasonPassPopupClicked() {
    if (progressionModel && !progressionModel->IsEndedSeason()) {
        PurchaseProgressionSeasonPassPopup::InstantiatePurchaseProgressionSeasonPassPopup(
            progressionModel, passedSeasonPassPurchasePopupCallback);
    }
}

} // namespace Vexlin::Progression
