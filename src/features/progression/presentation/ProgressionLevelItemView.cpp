#include "features/progression/presentation/ProgressionLevelItemView.h"

#include "features/progression/presentation/ProgressionSeasonPopups.h"

#include "core/localization/I2Loc.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Waits.h"
#include "engine/typography/TextItem.h"
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"

#include <algorithm>

namespace Vexlin::Progression {
namespace {

using Status = ProgressionLevelModel::ClaimStatus;

} // namespace

void ProgressionLevelItemView::Awake() {
    claimButton->Clicked.Add(this, [this] {
        if (level) {
            OnClaim(level);
        }
    });
    if (openButton) {
        openButton->Clicked.Add(this, [this] { OnOpen(index); });
    }
    if (seasonPassPopupButton) {
        seasonPassPopupButton->Clicked.Add(this, &ProgressionLevelItemView::SeasonPassPopupClicked);
    }
}

void ProgressionLevelItemView::SeasonPassPopupClicked() {
    if (season && !season->IsEndedSeason()) {
        PurchaseProgressionSeasonPassPopup::InstantiatePurchaseProgressionSeasonPassPopup(season,
                                                                                          OnPurchasePass);
    }
}

void ProgressionLevelItemView::Render(const ProgressionModelPtr& shownSeason, int position,
                                      bool hasExceededProgressAnimationCap) {
    index = position;
    season = shownSeason;
    if (!season || position < 0 || position >= season->Levels.size()) {
        season = nullptr;
        Object()->SetActive(false);
        return;
    }
    // A reused cell carries nothing of an earlier animation.
    if (animator) {
        animator->SetEnabled(false);
        animator->Stop();
        animator->Rebind();
    }
    level = season->Levels[position];
    const QString name = level->CustomLevelName();
    levelText->SetText(!name.isEmpty()       ? name
                       : level->IsBonusLevel ? I2Loc::Get("Progressions/BONUS")
                                             : QString::number(level->DisplayLevel()));
    bonusRoot.SetActive(level->IsBonusLevel);
    levelInProgress = level->CurrentValue >= 0 && level->NextRequiredValue > 0;
    progressRoot.SetActive(levelInProgress && (hasExceededProgressAnimationCap || level->IsBonusLevel));
    SetProgress(level->NextRequiredValue > 0 ? std::clamp(static_cast<float>(level->CurrentValue) /
                                                              static_cast<float>(level->NextRequiredValue),
                                                          0.0F, 1.0F)
                                             : 0.0F);
    if (level->IsBonusLevel) {
        // Each completion of the bonus level is claimed on its own.
        const int waiting =
            season->BonusPurchased()
                ? std::max(0, season->BonusLevelCompletedCount() - season->BonusLevelClaimedCount())
                : 0;
        claimable = waiting > 0;
        bonusCountText.SetText(QString::number(waiting));
        bonusProgressText.SetText(I2Loc::Get(
            "Progressions/XP_OF", {std::max(0, level->CurrentValue), std::max(0, level->NextRequiredValue)}));
        freeClaimedMark.SetActive(false);
        bonusClaimedMark.SetActive(false);
        // The bonus level opens only at the season's top, and only with the pass.
        bonusLockedMark.SetActive(season->CurrentLevel() != season->MaxLevel() || !season->BonusPurchased());
        stateText.SetText(season->BonusPurchased() ? I2Loc::Get("Progressions/BONUS_LEVEL")
                                                   : I2Loc::Get("Progressions/PASS_NEEDED"));
    } else {
        const Status free = level->FreeRedeemableClaimStatus;
        const Status bonus = level->BonusRedeemableClaimStatus;
        claimable = free == Status::Claimable || bonus == Status::Claimable;
        freeClaimedMark.SetActive(free == Status::Claimed);
        bonusClaimedMark.SetActive(bonus == Status::Claimed);
        bonusLockedMark.SetActive(bonus == Status::Pending);
        if (free == Status::InProgress || bonus == Status::InProgress) {
            const int needed = level->CurrentValue >= 0 ? level->NextRequiredValue - level->CurrentValue
                                                        : level->LevelRequirement() - season->AccruedValue();
            stateText.SetText(I2Loc::Get("Progressions/XP_NEEDED_TO_UNLOCK", {std::max(0, needed)}));
        } else {
            stateText.SetText(claimable ? I2Loc::Get("Common/Claimable") : QString());
        }
    }
    if (bonusProgressText) {
        bonusProgressText->Object()->SetActive(level->IsBonusLevel);
    }
    claimButton->Object()->SetActive(claimable);
    if (seasonPassPopupButton) {
        seasonPassPopupButton->Object()->SetActive(!season->BonusPurchased());
        seasonPassPopupButton->SetInteractable(!season->IsEndedSeason());
    }
    // A tap on a reward opens the level in full.
    const std::function<void()> openDetails = OwnedCallback<>(this, [this] { OnOpen(index); });
    if (freeRewards) {
        freeRewards->Init(level->FreeRedeemable, false, {}, openDetails);
    }
    if (bonusRewards) {
        bonusRewards->Object()->SetActive(!level->IsBonusLevel && level->BonusRedeemable != nullptr);
        if (level->BonusRedeemable && !level->IsBonusLevel) {
            bonusRewards->Init(level->BonusRedeemable, false, {}, openDetails);
        }
    }
}

void ProgressionLevelItemView::OnDisable() {
    UpdateLevelState();
}

void ProgressionLevelItemView::UpdateLevelState() {
    if (level) {
        progressRoot.SetActive(levelInProgress);
    }
}

} // namespace Vexlin::Progression
