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
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/widgets/badges/RoosterItem.h"
#include "ui/widgets/meters/TimerView.h"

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
    OnPurchasePass = std::move(premiumPassPurchaseCallback);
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
    hasDataRoot->SetActive(false);
    noDataRoot->SetActive(false);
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
    noDataRoot->SetActive(false);
    hasDataRoot->SetActive(true);
    const bool bonus = model->IsInBonusLevel();
    const bool atMaximum = model->CurrentLevel() == model->MaxLevel();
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
    if (!fullRender) {
        return;
    }
    seasonTitle.SetText(model->ProgressionTitle());
    levelText.SetText(I2Loc::Get("Progressions/LEVEL_OF", {model->CurrentLevel(), model->MaxLevel()}));
    if (premiumPassPurchaseButton) {
        premiumPassPurchaseButton->Object()->SetActive(!model->BonusPurchased());
    }
    if (timerView && !model->TimeUntilEnded.IsMinValue() && !model->TimeUntilEnded.IsMaxValue()) {
        timerView->StartTimer(model->TimeUntilEnded, I2Loc::Get("Progressions/ENDS_IN"), {}, {},
                              [expired = OnExpired] { expired(); });
    }
}

void ProgressionSpotlightView::ShowNextReward(const ProgressionModel& model) {
    if (!redeemableItemPanel) {
        return;
    }
    // The free reward while the pass is not bought and there is one, else the pass's.
    const bool free =
        !model.BonusPurchased() && model.NextFreeRedeemable && model.NextFreeRedeemable->HasAny();
    const std::shared_ptr<const Redemption::Redeemable> reward =
        free ? model.NextFreeRedeemable : model.NextBonusRedeemable;
    redeemableItemPanel->Object()->SetActive(reward != nullptr);
    if (reward) {
        redeemableItemPanel->Init(reward, false);
    }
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
    view->ShowLoading();
    co_await manager->RefreshProgressionSummary();
    view->HideLoading();
}

void ProgressionSpotlightController::Start() {
    // The module needs both the seasons and its home module: the less available of the two decides.
    const FeatureState seasons =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_PROGRESSIONS);
    const FeatureState module =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_HM_PROGRESSION);
    const FeatureState state = seasons == FeatureState::Off || module == FeatureState::Off ? FeatureState::Off
                               : seasons == FeatureState::TempOff || module == FeatureState::TempOff
                                   ? FeatureState::TempOff
                                   : FeatureState::On;
    const auto manager = ProgressionManager::Instance();
    view->OnNavigate = {this, &ProgressionSpotlightController::NavigateToProgressionPage};
    view->OnPurchasePass = {this, &ProgressionSpotlightController::OnPremiumPassPurchaseButtonClicked};
    // An ended season gives way to the next one, or to none.
    view->OnExpired = {this, [] {
                           if (const auto seasons = ProgressionManager::Instance()) {
                               seasons->RefreshProgressionSummary();
                           }
                       }};
    if (manager) {
        manager->FeatureStateUpdate(state);
    }
    if (state == FeatureState::Off || !manager) {
        view->SetModuleShown(false);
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
    view->Render(progressionModel, full);
}

} // namespace Vexlin::Progression
