/*
 * Draws one season level in full and carries out the taps on it. The controller takes the season
 * and an index from its initializer data, hands the view two callbacks, then has the view fill
 * itself while the loading screen shows. A tap travels from the view's button through the callback
 * to the controller, which asks ProgressionManager to claim or to buy. After a successful claim
 * the controller tells the view what to change instead of filling it again, while a bought pass
 * leads to the season screen. The view keeps neither model, so whatever it shows after filling
 * must be passed to it.
 */
#include "features/progression/presentation/ProgressionLevelDetailController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/typography/TextItem.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/LookSwitches.h"
#include "features/progression/presentation/ProgressionScreens.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/fields/TextFields.h"
#include "ui/fields/ToggleFields.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/badges/RoosterItem.h"
#include "ui/widgets/images/TextureFetchAsync.h"
#include "ui/widgets/meters/ComplexMeter.h"

#include <algorithm>

namespace Vexlin::Progression {
namespace {

using Status = ProgressionLevelModel::ClaimStatus;

} // namespace

// The lambdas look up OnClaim and OnUpsell at the moment of the tap, not here, so the controller
// may set or replace them after Awake has run. Both buttons are optional in a design, hence the
// checks.
void ProgressionLevelDetailView::Awake() {
    if (claimButton) {
        claimButton->Clicked.Add(this, [this] { OnClaim(); });
    }
    if (upsellBonusButton) {
        upsellBonusButton->Clicked.Add(this, [this] { OnUpsell(); });
    }
}

void ProgressionLevelDetailView::ShowClaimButton(bool shown) {
    if (claimButton) {
        claimButton->Object()->SetActive(shown);
    }
}

// Takes the reward by value so that it stays alive while InitAsync is suspended. The panel and the
// container are references, so a caller has to await this in the same statement, as Initialize
// does. A null reward, or one with no unique items, hides the container and leaves the panel as it
// was.
Task<> ProgressionLevelDetailView::SetRewardsPanel(const Ref<Redemption::RedeemableItemPanel>& panel,
                                                   const Ref<SceneObject>& container,
                                                   std::shared_ptr<const Redemption::Redeemable> reward) {
    const bool shown = reward && reward->NumUniqueItems() > 0;
    container->SetActive(shown);
    if (shown) {
        co_await panel->InitAsync(reward, false);
    }
}

// An empty description also hides its object, which is how the bonus level clears both description
// texts by passing {}.
void ProgressionLevelDetailView::SetRewardDescriptionText(const Ref<TextItem>& text,
                                                          const QString& description) {
    if (text) {
        text->Object()->SetActive(!description.isEmpty());
        text->SetText(description);
    }
}

// Picks the sentence from its two arguments alone, with no state of the view. For a normal level
// the free reward's status leads, and the pass reward's status matters only once the free one is
// claimed. An empty string means there is nothing to say.
QString ProgressionLevelDetailView::LevelDescription(const ProgressionLevelModel& level,
                                                     const ProgressionModel& season) {
    if (level.IsBonusLevel) {
        // Below the season's top the bonus level cannot be worked on yet. At level 7 of 10, a
        // season with the pass gives the first sentence, and one without it adds the second on a
        // new line.
        if (season.CurrentLevel() != season.MaxLevel()) {
            return season.BonusPurchased() ? I2Loc::Get("Progressions/BONUS_LEVEL_SEASON_NO_BONUS_1")
                                           : I2Loc::Get("Progressions/BONUS_LEVEL_SEASON_NO_BONUS_1") + "\n" +
                                                 I2Loc::Get("Progressions/BONUS_LEVEL_SEASON_NO_BONUS_2");
        }
        // At the top the sentence depends on unclaimed completions: 3 claimed of 5 completed gives
        // the claim text, 5 of 5 gives an empty string.
        return season.BonusLevelClaimedCount() < season.BonusLevelCompletedCount()
                   ? I2Loc::Get("Progressions/BONUS_LEVEL_CLAIM")
                   : QString();
    }
    switch (level.FreeRedeemableClaimStatus) {
    case Status::Claimed:
        if (level.BonusRedeemableClaimStatus == Status::Claimed) {
            return I2Loc::Get("Progressions/LEVEL_DETAILS_COMPLETED");
        }
        // The free reward is claimed and the pass reward is not. Pending gets its own sentence,
        // while any other status, such as Claimable, gives an empty string.
        return level.BonusRedeemableClaimStatus == Status::Pending
                   ? I2Loc::Get("Progressions/LEVEL_DETAILS_COMPLETED_NO_BONUS")
                   : QString();
    case Status::Claimable:
        return I2Loc::Get("Progressions/LEVEL_DETAILS_CLAIMABLE");
    case Status::Pending:
        return I2Loc::Get("Progressions/LEVEL_DETAILS_PENDING");
    case Status::InProgress:
        return I2Loc::Get("Progressions/LEVEL_DETAILS_IN_PROGRESS");
    case Status::Empty:
        break;
    }
    return {};
}

// Fills the view in steps, suspending at the reward panels and at the picture. Both models are
// taken by value, so they live until the last step even if the controller moves to another level.
Task<> ProgressionLevelDetailView::Initialize(ProgressionModelPtr season, ProgressionLevelModelPtr level) {
    // Hidden before the first suspension, so that a button left from an earlier level cannot be
    // tapped while the panels load. Each branch shows it again once its panels are filled.
    ShowClaimButton(false);
    // The inactive root and the progress root are alternatives: wherever one is turned on, the
    // other is turned off.
    const auto showProgress = [this](const ProgressionLevelModel& shown) {
        inactiveLevelRoot.SetActive(false);
        currentLevelProgressRoot.SetActive(true);
        if (progressBar) {
            progressBar->SetProgress(shown.CurrentValue, shown.NextRequiredValue, PROGRESS_BAR_SUFFIX_TEXT);
        }
    };
    if (level->IsBonusLevel) {
        if (season->IsInBonusLevel()) {
            showProgress(*level);
        } else {
            inactiveLevelRoot.SetActive(true);
            currentLevelProgressRoot.SetActive(false);
        }
        inactiveLevelText.SetText(I2Loc::Get("Progressions/BONUS"));
        progressBarLevelText.SetText(I2Loc::Get("Progressions/BONUS"));
        // The bonus level's reward is stored as its free reward but drawn in the pass reward's
        // panel, so the free root is hidden further down.
        co_await SetRewardsPanel(bonusRedeemableItemPanel, bonusRedeemableRoot, level->FreeRedeemable);
        // Completions not yet claimed: 5 completed and 3 claimed leave 2 on the badge. The floor
        // at zero keeps a negative count off the badge when more are recorded as claimed than
        // completed.
        const int waiting =
            std::max(0, season->BonusLevelCompletedCount() - season->BonusLevelClaimedCount());
        ShowClaimButton(season->IsInBonusLevel() && waiting > 0);
        if (bonusClaimRooster) {
            bonusClaimRooster->SetRoosterCount(waiting);
        }
        freeRedeemableRoot->SetActive(false);
        SetRewardDescriptionText(freeDescriptionText, {});
        SetRewardDescriptionText(bonusDescriptionText, {});
    } else {
        // A negative value on either side means there is no progress to draw, so the level shows
        // its number without the bar. With 40 of 100 the bar is shown instead.
        if (level->CurrentValue < 0 || level->NextRequiredValue < 0) {
            inactiveLevelRoot.SetActive(true);
            currentLevelProgressRoot.SetActive(false);
        } else {
            showProgress(*level);
        }
        inactiveLevelText.SetText(QString::number(level->DisplayLevel()));
        progressBarLevelText.SetText(QString::number(level->DisplayLevel()));
        co_await SetRewardsPanel(freeRedeemableItemPanel, freeRedeemableRoot, level->FreeRedeemable);
        co_await SetRewardsPanel(bonusRedeemableItemPanel, bonusRedeemableRoot, level->BonusRedeemable);
        // A single button serves both rewards, so one claimable reward is enough to show it.
        ShowClaimButton(level->FreeRedeemableClaimStatus == Status::Claimable ||
                        level->BonusRedeemableClaimStatus == Status::Claimable);
        // The badge counts completions of the bonus level, so a normal level sets it to zero to
        // drop a count left by an earlier fill.
        if (bonusClaimRooster) {
            bonusClaimRooster->SetRoosterCount(0);
        }
        bonusClaimedCheckIcon.SetActive(level->BonusRedeemableClaimStatus == Status::Claimed);
        freeClaimedCheckIcon.SetActive(level->FreeRedeemableClaimStatus == Status::Claimed);
        SetRewardDescriptionText(freeDescriptionText, level->FreeRewardsDescription());
        SetRewardDescriptionText(bonusDescriptionText, level->BonusRewardsDescription());
    }
    // The pass is offered only while the season runs and the pass is not yet bought. The spacer
    // follows the same flag as the button.
    const bool upsell = !season->BonusPurchased() && !season->IsEndedSeason();
    if (upsellBonusButton) {
        upsellBonusButton->Object()->SetActive(upsell);
    }
    upsellBonusSpacer.SetActive(upsell);
    xpNeededText.SetText(I2Loc::Get("Progressions/XP_NEEDED_TO_UNLOCK", {level->XPRequiredToAdvanceLevel}));
    // Shown only for levels above the current one: at level 3, the level with SortKey 5 shows the
    // points needed and the one with SortKey 3 does not.
    xpNeededRoot.SetActive(season->CurrentLevel() < level->SortKey);
    co_await FetchProgressionImage(season->ProgressionImageURL());
    // A level counts as reached when its free reward is claimable or already claimed. The call is
    // not awaited, so the sentence below does not wait for the switches.
    TogglePropertyFields(season->BonusPurchased(),
                         level->FreeRedeemableClaimStatus == Status::Claimed ||
                             level->FreeRedeemableClaimStatus == Status::Claimable,
                         level->IsBonusLevel);
    inProgressText->SetText(LevelDescription(*level, *season));
}

Task<> ProgressionLevelDetailView::FetchProgressionImage(QString url) {
    co_await FetchSeasonImage(textureFetchAsync.GetRef(), progressionImage.GetRef(), url);
}

// The flags are taken by value, so the coroutine holds its own copies while the switches are
// applied across suspensions.
Routine ProgressionLevelDetailView::TogglePropertyFields(bool hasBonus, bool levelCompleted,
                                                         bool isBonusLevel) {
    co_await LookSwitches()
        .Add(bonusToggles, hasBonus)
        .Add(bonusObjectToggles, hasBonus)
        .Add(bonusSpriteToggles, hasBonus)
        .Add(bonusTextMaterialToggles, hasBonus)
        .Add(levelCompleteSpriteToggles, levelCompleted)
        .Add(bonusLevelObjectToggles, isBonusLevel)
        .Apply();
}

// Draws the state after a claim without reading the level again: the free mark always comes on,
// the pass mark only with the pass, and the button goes.
void ProgressionLevelDetailView::ShowRewardsAsClaimed(bool hasBonus) {
    bonusClaimedCheckIcon.SetActive(hasBonus);
    freeClaimedCheckIcon.SetActive(true);
    ShowClaimButton(false);
}

// Keeps the button for as long as completions remain: 1 leaves it shown with a badge of 1, while 0
// or less hides it with a badge of 0.
void ProgressionLevelDetailView::SetRemainingBonusClaimableItems(int claimableItemsRemaining) {
    if (bonusClaimRooster) {
        bonusClaimRooster->SetRoosterCount(std::max(0, claimableItemsRemaining));
    }
    ShowClaimButton(claimableItemsRemaining > 0);
}

void ProgressionLevelDetailController::Initialize(const Value& initializerData) {
    const ProgressionLevelDetailsData* data = initializerData.Unbox<ProgressionLevelDetailsData>();
    // The index comes from the hub; one outside the season shows nothing.
    if (!data || !data->model || data->index < 0 || data->index >= data->model->Levels.size()) {
        return;
    }
    progressionModel = data->model;
    // The starting count for claims made on this screen. OnClaimButtonClicked raises it by one
    // after each successful bonus claim.
    bonusLevelsClaimed = progressionModel->BonusLevelClaimedCount();
    levelModel = progressionModel->Levels[data->index];
    detailView->OnClaim = {this, [this] { OnClaimButtonClicked(); }};
    detailView->OnUpsell = {this, &ProgressionLevelDetailController::OnUpsellBonusButtonClicked};
    // Not awaited, so Initialize returns while the view may still be filling. The models and
    // callbacks are therefore set before this call.
    InitializeView();
}

Task<> ProgressionLevelDetailController::InitializeView() {
    loadingScreenController->Show(true);
    co_await detailView->Initialize(progressionModel, levelModel);
    loadingScreenController->Hide();
}

Task<> ProgressionLevelDetailController::OnClaimButtonClicked() {
    const auto manager = ProgressionManager::Instance();
    if (!manager || !levelModel) {
        co_return;
    }
    // The view changes only after the claim succeeds. On failure the level stays drawn as it was,
    // with its button, and the error popup is shown if there is a popup manager.
    const auto result = co_await manager->ClaimLevelAsync(levelModel);
    if (!result.success) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->DisplayServerErrorPopup();
        }
        co_return;
    }
    if (levelModel->IsBonusLevel) {
        ++bonusLevelsClaimed;
        // With 5 completed and 3 claimed on opening, the first claim passes 5 - 4 = 1 and the
        // button stays. The second passes 0 and the button goes.
        detailView->SetRemainingBonusClaimableItems(progressionModel->BonusLevelCompletedCount() -
                                                    bonusLevelsClaimed);
    } else {
        detailView->ShowRewardsAsClaimed(progressionModel->BonusPurchased());
    }
    const QString event = progressionModel->IsEndedSeason() ? "progressions.ended_season_reward_claimed"
                                                            : "progressions.level_claimed";
    AnalyticsManager::TrackEventMetadata(
        event, {{"level_number", QString::number(levelModel->DisplayLevel())},
                {"level_id", levelModel->LevelId()},
                {"season_id", progressionModel->ProgressionDefinitionId()},
                {"is_bonus", progressionModel->IsInBonusLevel() ? "True" : "False"}});
    AnalyticsManager::TrackEvent(event);
}

void ProgressionLevelDetailController::OnUpsellBonusButtonClicked() {
    // The model is null until Initialize has received valid data.
    if (!progressionModel) {
        return;
    }
    PurchaseProgressionSeasonPassPopup::InstantiatePurchaseProgressionSeasonPassPopup(
        progressionModel, {this, [this] { OnSeasonProgressionPurchased(); }});
}

Task<> ProgressionLevelDetailController::OnSeasonProgressionPurchased() {
    const auto manager = ProgressionManager::Instance();
    // The manager is tested first, so no purchase starts without one. A purchase that does not
    // succeed leaves the screen as it is.
    if (!manager || !co_await manager->PurchaseSeasonPass(progressionModel)) {
        co_return;
    }
    // Opens the season screen anew instead of refreshing this view, and asks for the navigation
    // stack to be cleared.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, ProgressionScreens::GetProgressionScreen({}),
                                    {.clearStack = true});
}

} // namespace Vexlin::Progression
