/*
 * Draws the VIP ladder and carries out the claim of one tier at a time. SetVipSummaryData redraws
 * the whole module and settles on the tier whose reward is shown, kept in lastUnclaimedLevel. The
 * claim button and the reward's preview both act on that remembered tier later, so it links the
 * draw with the taps. A successful claim forgets the tier and calls the host's callback, and the
 * next draw can then settle on another one.
 */
#include "features/progression/presentation/VipSpotlightView.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/fields/ToggleFields.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/badges/RoosterItem.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/TimerView.h"

#include <algorithm>

namespace Vexlin::Progression {
namespace {

using Status = ProgressionLevelModel::ClaimStatus;

// Looks in list order and at the free reward's status only; null when no tier has that status.
ProgressionLevelModelPtr FirstWith(const ProgressionModel& model, Status status) {
    for (const ProgressionLevelModelPtr& level : model.Levels) {
        if (level->FreeRedeemableClaimStatus == status) {
            return level;
        }
    }
    return nullptr;
}

/// The tier at the current level; none without tiers.
ProgressionLevelModelPtr TierAtCurrentLevel(const ProgressionModel& model) {
    // An empty list has to leave first: its upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    if (model.Levels.isEmpty()) {
        return nullptr;
    }
    // The level serves as an index. With five tiers, level 2 gives the third entry, and level 5 is
    // held at the last one, index 4.
    return model.Levels[std::clamp<qsizetype>(model.CurrentLevel(), 0, model.Levels.size() - 1)];
}

} // namespace

void VipStreakItemView::Init(int itemLevel, int currentLevel) {
    tierLevelText.SetText(QString::number(itemLevel));
    Object()->SetActive(true);
    ToggleObjects(itemLevel, currentLevel);
}

// Exactly one of the three comparisons holds for a day. With a streak of 3, days 1 and 2 are past,
// 3 is current and 4 to 7 are to come; a streak of 9 makes all seven past, and 0 leaves all to
// come.
void VipStreakItemView::ToggleObjects(int itemLevel, int currentLevel) {
    if (pastStreakToggle) {
        pastStreakToggle->SetValue(Value(itemLevel < currentLevel));
    }
    if (currentStreakToggle) {
        currentStreakToggle->SetValue(Value(itemLevel == currentLevel));
    }
    if (futureStreakToggle) {
        futureStreakToggle->SetValue(Value(itemLevel > currentLevel));
    }
}

// The layout may carry either kind of claim button, or both, and each leads to the same claim.
void VipSpotlightView::Awake() {
    if (claimRewardsButton) {
        claimRewardsButton->Clicked.Add(this, [this] { ClaimRewards(); });
    }
    if (claimRewardsButtonPresenter) {
        claimRewardsButtonPresenter->OnClick.Add(this, [this] { ClaimRewards(); });
    }
}

// A null or unclaimable tier leaves the remembered one as it is instead of clearing it. A tier set
// here before a draw spares that draw its own search.
void VipSpotlightView::SetUnclaimedRewards(ProgressionLevelModelPtr level) {
    if (level && level->FreeRedeemableClaimStatus == Status::Claimable) {
        lastUnclaimedLevel = std::move(level);
    }
}

void VipSpotlightView::ShowLoadingScreen() {
    loadingScreen->ShowDefault(true);
}

void VipSpotlightView::HideLoadingScreen() {
    loadingScreen->Hide();
}

void VipSpotlightView::SetProgressionTimer(DateTime end, std::function<void()> expiredCallback) {
    if (timerView) {
        timerView->StartTimer(end, {}, {}, {}, {this, std::move(expiredCallback)});
    }
}

Task<> VipSpotlightView::SetVipSummaryData(VipProgressionModelPtr model, ClaimedCallback claimCallback) {
    // Leaves before the callback is stored, so the earlier claim callback and day markers remain.
    // The overlay must be hidden here, as the call at the end is not reached.
    if (!model) {
        hasDataRoot->SetActive(false);
        noDataRoot->SetActive(true);
        HideLoadingScreen();
        co_return;
    }
    OnClaimedRewards = std::move(claimCallback);
    const ProgressionLevelModelPtr current = TierAtCurrentLevel(*model);
    tierLabel.SetText(current ? current->CustomLevelName() : QString());
    if (roosterItem) {
        roosterItem->SetRoosterCount(model->ClaimableCount());
    }
    // QString::replace changes its string in place, so it works on a copy and the template keeps
    // its placeholder. With "{0}d", a streak of 3 reads "3d".
    streakText.SetText(QString(streakTemplate).replace("{0}", QString::number(model->CurrentStreak())));
    const int span = model->NextRequiredValue() - model->LastRequiredValue();
    const int value = model->AccruedValue() - model->LastRequiredValue();
    // Past the last tier there is nothing more to climb, so the bar is drawn as 1 of 1. That also
    // covers a span of 0, which would otherwise show as 0 of 0.
    const bool full = model->CurrentLevel() == model->Levels.size() && value >= span;
    if (progressBar) {
        progressBar->SetProgress(full ? 1 : std::max(0, value), full ? 1 : span);
    }
    // Shown before the reward is drawn, so that the reward panel has woken when it is given its tap.
    noDataRoot->SetActive(false);
    hasDataRoot->SetActive(true);
    if (redeemableItemPanel) {
        if (!lastUnclaimedLevel) {
            lastUnclaimedLevel = FirstWith(*model, Status::Claimable);
        }
        if (lastUnclaimedLevel && lastUnclaimedLevel->FreeRedeemableClaimStatus == Status::Claimable) {
            readyToClaimObject->SetActive(true);
        }
        QString label = I2Loc::Get("Common/Claim");
        // The count appears only from two tiers on: one claimable tier leaves the plain label,
        // three add "(3)".
        if (model->ClaimableCount() >= 2) {
            label += QString("(%1)").arg(model->ClaimableCount());
        }
        claimRewardsButtonText.SetText(label);
        claimRewardsButtonPresenter.SetText(0, StringAndParams::Raw(label));
        // With nothing to claim, the tier in progress is shown, or else the one at the current
        // level. It is remembered as well, so that the preview has a reward to open.
        if (!lastUnclaimedLevel) {
            lastUnclaimedLevel = FirstWith(*model, Status::InProgress);
            if (!lastUnclaimedLevel) {
                lastUnclaimedLevel = current;
            }
            // The claimed mark is for a finished ladder: nothing left to claim, the level at or
            // beyond the number of tiers, and the shown tier already claimed.
            if (model->ClaimableCount() < 1 && model->CurrentLevel() >= model->Levels.size() &&
                lastUnclaimedLevel && lastUnclaimedLevel->FreeRedeemableClaimStatus == Status::Claimed) {
                claimedObject->SetActive(true);
            }
            readyToClaimObject->SetActive(false);
        }
        // Still null here only for a ladder without tiers, since otherwise the current tier has
        // filled in.
        if (lastUnclaimedLevel) {
            co_await redeemableItemPanel->InitAsync(lastUnclaimedLevel->FreeRedeemable, true,
                                                    VIP_COLLECTIBLE_CACHE_TAG,
                                                    {this, &VipSpotlightView::ShowRedeemablePopup});
            rewardTierLabel.SetText(lastUnclaimedLevel->CustomLevelName());
        }
    }
    // The old markers go first, or every redraw would add seven more to the container.
    CleanUp();
    for (int day = 1; day <= MAX_STREAK_DAY_CAP; ++day) {
        const Ref<VipStreakItemView> item =
            streakItemTemplate.Instantiate<VipStreakItemView>(streakContainer);
        item->Init(day, model->CurrentStreak());
        cachedStreakItems.append(item);
    }
    HideLoadingScreen();
}

Task<> VipSpotlightView::ClaimRewards() {
    const auto manager = ProgressionManager::Instance();
    // The status is checked again because the remembered tier may be one that is merely shown, in
    // progress or already claimed.
    if (!manager || !lastUnclaimedLevel ||
        lastUnclaimedLevel->FreeRedeemableClaimStatus != Status::Claimable) {
        co_return;
    }
    // Keeps the tier alive through the request, even if the member changes while it is suspended.
    const ProgressionLevelModelPtr tier = lastUnclaimedLevel;
    const auto result =
        co_await manager->ClaimLevelAsync(tier->ProgressionInstanceId, tier->LevelId(), false);
    if (result.success) {
        // Forgotten before the host is told, so that the redraw it sets off searches for the next
        // claimable tier. After a failure the tier stays remembered, and another tap tries it
        // again.
        lastUnclaimedLevel = nullptr;
        HandleClaimedRewards();
        co_return;
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

void VipSpotlightView::ShowRedeemablePopup() {
    // The opener is a static function filled elsewhere, and calling an empty std::function throws,
    // so it is checked together with the reward.
    if (!lastUnclaimedLevel || !lastUnclaimedLevel->FreeRedeemable || !InstantiateFusionRewardsPopup) {
        return;
    }
    const Ref<SceneObject> parent = Object()->Parent();
    InstantiateFusionRewardsPopup(lastUnclaimedLevel->FreeRedeemable, parent ? parent : Object(), true,
                                  VIP_COLLECTIBLE_CACHE_TAG);
}

// The list is emptied along with the objects, so StreakItems hands out no markers that were
// destroyed.
void VipSpotlightView::CleanUp() {
    for (const Ref<VipStreakItemView>& item : cachedStreakItems) {
        Destroy(item->Object());
    }
    cachedStreakItems.clear();
}

void VipSpotlightView::HandleClaimedRewards() {
    if (OnClaimedRewards) {
        OnClaimedRewards();
    }
}

} // namespace Vexlin::Progression
