#include "features/progression/presentation/ProgressionSpotlightView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/ProgressionProgressBarAnimation.h"
#include "features/progression/presentation/ProgressionScreens.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/fields/ToggleFields.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/widgets/badges/RoosterItem.h"
#include "ui/widgets/meters/TimerView.h"

#include <algorithm>
#include <limits>

namespace Vexlin::Progression {

void ProgressionSpotlightView::Awake() {
    if (navigateToProgressionScreen) {
        navigateToProgressionScreen->Clicked.Add(this, [this] { OnNavigate(); });
    }
    if (premiumPassPurchaseButton) {
        premiumPassPurchaseButton->Clicked.Add(this, [this] { OnPurchasePass(); });
    }
}

Task<> ProgressionSpotlightView::SetProgressionSummaryData(ProgressionModelPtr model,
                                                           OwnedCallback<> premiumPassPurchaseCallback,
                                                           OwnedCallback<> navigateCallback) {
    // Without a purchase of its own, the pass button keeps what it did.
    if (premiumPassPurchaseCallback) {
        OnPurchasePass = std::move(premiumPassPurchaseCallback);
    }
    OnNavigate = std::move(navigateCallback);
    Render(model && !model->IsEndedSeason() ? model : nullptr, true);
    co_return;
}

Task<> ProgressionOPPSpotlightView::SetProgressionSummaryData(ProgressionModelPtr model, OwnedCallback<>,
                                                              OwnedCallback<>) {
    co_await ProgressionSpotlightView::SetProgressionSummaryData(model, {}, {});
    if (model) {
        levelOfText->SetText(QString::number(model->CurrentLevel()));
        maxLevelOfText->SetText(QString::number(model->MaxLevel()));
    }
    navigateToProgressionScreen.SetInteractable(false);
}

void ProgressionSpotlightView::ShowLoading() {
    // The overlay covers what the module shows, which stays until the answer replaces it: an answer that
    // changes nothing leaves it as it was.
    loadingScreen->Show();
}

void ProgressionSpotlightView::HideLoading() {
    loadingScreen->Hide();
}

void ProgressionSpotlightView::SetProgressionTimer(DateTime end, std::function<void()> expiredCallback) {
    if (timerView) {
        timerView->StartTimer(end, I2Loc::Get("Progressions/ENDS_IN"), {}, {}, std::move(expiredCallback));
    }
}

void ProgressionSpotlightView::ShowNoData() {
    // Without a season there is no end to count down to.
    if (timerView) {
        timerView->StopCountdown();
    }
    if (hasDataObjectToggle) {
        hasDataObjectToggle->SetValue(Value(false));
    }
    loadingScreen->Hide();
    hasDataRoot->SetActive(false);
    noDataRoot->SetActive(true);
}

void ProgressionSpotlightView::Render(const ProgressionModelPtr& model, bool fullRender) {
    if (!model) {
        ShowNoData();
        return;
    }
    loadingScreen->Hide();
    const bool bonus = model->IsInBonusLevel();
    const bool atMaximum = model->CurrentLevel() == model->MaxLevel();
    if (fullRender) {
        if (hasDataObjectToggle) {
            hasDataObjectToggle->SetValue(Value(true));
        }
        TogglePropertyFields(model->BonusPurchased(), bonus, atMaximum);
    }
    noDataRoot->SetActive(false);
    hasDataRoot->SetActive(true);
    // At the top, a season without a bonus to climb shows an empty bar, until it is drawn again.
    const bool climbs = !fullRender || !atMaximum || (model->HasBonusLevel() && model->BonusPurchased());
    const int current = climbs ? model->AccruedValue() - model->LastRequiredValue() : 0;
    const int span = climbs ? model->NextRequiredValue() - model->LastRequiredValue() : 0;
    if (progressAnimation) {
        progressAnimation->AnimateProgressBar(
            current, span, bonus ? model->BonusLevelCompletedCount() : model->CurrentLevel(),
            bonus ? std::numeric_limits<int>::max() : model->MaxLevel(), model->AccruedValue(), bonus);
    }
    if (atMaximum && !model->IsBonusActive()) {
        xpText.SetText(I2Loc::Get("Progressions/SEASON_COMPLETE"));
    } else if (atMaximum && !model->BonusPurchased()) {
        xpText.SetText(I2Loc::Get("Progressions/UNLOCK_BONUS_REWARDS").toUpper());
    } else {
        xpText.SetText(I2Loc::Get("Progressions/XP_OF", {std::max(0, current), std::max(0, span)}));
    }
    ShowNextReward(*model);
    if (roosterItem) {
        roosterItem->SetRoosterCount(model->ClaimableCount());
    }
    // The level reached moves with the bar, or the line under the title would name the level left.
    levelText.SetText(I2Loc::Get("Progressions/LEVEL_OF", {model->CurrentLevel(), model->MaxLevel()}));
    if (!fullRender) {
        TogglePropertyFields(model->BonusPurchased(), bonus, atMaximum);
        return;
    }
    seasonTitle.SetText(model->ProgressionTitle());
    if (timerView && !model->TimeUntilEnded.IsMinValue() && !model->TimeUntilEnded.IsMaxValue()) {
        timerView->StartTimer(model->TimeUntilEnded, I2Loc::Get("Progressions/ENDS_IN"), {}, {},
                              [expired = OnExpired] { expired(); });
    }
}

void ProgressionSpotlightView::RefreshProgressionSummaryData(const ProgressionModelPtr& model) {
    if (model) {
        Render(model, false);
    }
}

void ProgressionSpotlightView::ShowNextReward(const ProgressionModel& model) {
    // The free reward while the pass is not bought and there is one, else the pass's.
    const bool free =
        !model.BonusPurchased() && model.NextFreeRedeemable && model.NextFreeRedeemable->HasAny();
    if (!redeemableItemPanel) {
        ToggleRewardPropertyFields(free || model.BonusPurchased());
        return;
    }
    const std::shared_ptr<const Redemption::Redeemable> reward =
        free ? model.NextFreeRedeemable : model.NextBonusRedeemable;
    redeemableItemPanel->Object()->SetActive(reward != nullptr);
    if (reward) {
        // A tap on the reward leads where the module's own button does; without a way, it does nothing.
        Redemption::RedeemableItemPanel::Action open;
        if (OnNavigate) {
            open = [navigate = OnNavigate] { navigate(); };
        }
        redeemableItemPanel->Init(reward, false, {}, std::move(open));
    }
    ToggleRewardPropertyFields(free || model.BonusPurchased());
}

namespace {

/// Sets each list's fields to its value, one field after the other and in the lists' order.
Task<> SetInOrder(const QList<std::pair<Ref<Fields::PropertyField>, bool>>& switches) {
    for (const auto& [field, value] : switches) {
        if (field) {
            co_await field->SetValue(Value(value));
        }
    }
}

} // namespace

Routine ProgressionSpotlightView::TogglePropertyFields(bool bonusPurchased, bool isInBonusLevel,
                                                       bool isSeasonComplete) {
    // Taken first, then set one at a time.
    QList<std::pair<Ref<Fields::PropertyField>, bool>> switches;
    const auto take = [&switches](const auto& fields, bool value) {
        for (const auto& field : fields) {
            switches.append({field, value});
        }
    };
    take(bonusObjectToggles, bonusPurchased);
    take(bonusSpriteToggles, bonusPurchased);
    take(bonusTextMaterialToggles, bonusPurchased);
    take(bonusToggles, bonusPurchased);
    take(bonusLevelToggles, isInBonusLevel);
    const bool upsell = isSeasonComplete && !isInBonusLevel;
    take(bonusLevelUpsellColorToggles, upsell);
    for (const auto& field : bonusLevelUpsellObjectToggles) {
        // A look the bonus level shares is only ever turned on here, so the bonus level keeps it.
        if (upsell || std::ranges::find(bonusLevelToggles, field) == bonusLevelToggles.end()) {
            switches.append({field, upsell});
        }
    }
    co_await SetInOrder(switches);
}

Routine ProgressionSpotlightView::ToggleRewardPropertyFields(bool hasBonus) {
    QList<std::pair<Ref<Fields::PropertyField>, bool>> switches;
    for (const auto& field : rewardObjectToggles) {
        switches.append({field, hasBonus});
    }
    for (const auto& field : rewardSpriteToggles) {
        switches.append({field, hasBonus});
    }
    co_await SetInOrder(switches);
}

void ProgressionSpotlightController::NavigateToProgressionPage() {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, ProgressionScreens::GetProgressionScreen({}),
                                    {.clearStack = true});
    AnalyticsManager::TrackEvent("progressions.navigate_from_home");
}

void ProgressionSpotlightController::OnPremiumPassPurchaseButtonClicked() {
    PurchaseProgressionSeasonPassPopup::InstantiatePurchaseProgressionSeasonPassPopup(
        progressionModel, {this, [this] { OnPremiumPassPurchased(); }});
}

Task<> ProgressionSpotlightController::OnPremiumPassPurchased() {
    const auto manager = ProgressionManager::Instance();
    if (!manager || !co_await manager->PurchaseSeasonPass(progressionModel)) {
        co_return;
    }
    co_await FetchProgressionData();
}

FeatureState ProgressionSpotlightController::GetFeatureState() {
    // The module needs both the seasons and its home module: the less available of the two decides.
    return FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_HM_PROGRESSION,
                                                 FeatureStateSettings::FEATURE_KEY_PROGRESSIONS);
}

Task<> ProgressionSpotlightController::FetchProgressionData() {
    const FeatureState state = GetFeatureState();
    const auto manager = ProgressionManager::Instance();
    if (state == FeatureState::Off || !manager) {
        view->DisableSpotlightView();
        co_return;
    }
    view->ShowLoading();
    if (state == FeatureState::TempOff) {
        co_await view->SetProgressionSummaryData(nullptr, {}, {});
    } else {
        co_await manager->RefreshProgressionSummary();
    }
    view->HideLoading();
}

void ProgressionSpotlightController::OnTimerExpired() {
    FetchProgressionData();
}

void ProgressionSpotlightController::Start() {
    const FeatureState state = GetFeatureState();
    const auto manager = ProgressionManager::Instance();
    // An ended season gives way to the next one, or to none.
    view->OnExpired = {this, &ProgressionSpotlightController::OnTimerExpired};
    if (manager) {
        manager->FeatureStateUpdate(state);
    }
    if (state == FeatureState::Off || !manager) {
        view->DisableSpotlightView();
        return;
    }
    view->SetModuleShown(true);
    if (state == FeatureState::TempOff) {
        view->ShowNoData();
        return;
    }
    manager->OnMainProgressionUpdate.Add(this, &ProgressionSpotlightController::OnMainProgressionUpdate);
    progressionModel = manager->CurrentMainProgression();
    if (progressionModel) {
        Show(true);
    } else {
        view->ShowLoading();
    }
    manager->RefreshProgressionSummary();
}

void ProgressionSpotlightController::OnEnable() {
    if (refreshOnEnable) {
        refreshOnEnable = false;
        Show(false);
    }
}

void ProgressionSpotlightController::OnMainProgressionUpdate(ProgressionModelPtr model) {
    progressionModel = std::move(model);
    if (!IsActiveInTree()) {
        refreshOnEnable = true;
        return;
    }
    Show(false);
}

void ProgressionSpotlightController::Show(bool forceFull) {
    const std::optional<QString> season =
        progressionModel ? std::optional<QString>(progressionModel->ProgressionInstanceId()) : std::nullopt;
    // From none to a season, to none, or to another season, everything is drawn again.
    const bool full = forceFull || !initialized || season != renderedSeason;
    initialized = true;
    renderedSeason = season;
    if (full) {
        view->SetProgressionSummaryData(
            progressionModel, {this, &ProgressionSpotlightController::OnPremiumPassPurchaseButtonClicked},
            {this, &ProgressionSpotlightController::NavigateToProgressionPage});
    } else if (GetFeatureState() == FeatureState::On) {
        view->RefreshProgressionSummaryData(progressionModel);
    }
}

} // namespace Vexlin::Progression
