/*
 * Draws the running season as a home module and decides when it has to be drawn again. The
 * controller takes the season from the manager, at start or through its update event, and Show
 * compares instance ids to choose between a full draw and a lighter refresh. The view fills its
 * fields from that model and keeps the callbacks which its buttons call later. Purchase and expiry
 * draw nothing themselves: they ask the manager for a new summary, and a changed season comes back
 * through OnMainProgressionUpdate. An update that arrives while the module is inactive is held
 * until OnEnable.
 */
#include "features/progression/presentation/ProgressionSpotlightView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/typography/TextItem.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/LookSwitches.h"
#include "features/progression/presentation/ProgressionProgressBarAnimation.h"
#include "features/progression/presentation/ProgressionScreens.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/fields/ToggleFields.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/widgets/badges/RoosterItem.h"
#include "ui/widgets/images/TextureFetchAsync.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/TimerView.h"

#include <algorithm>
#include <limits>

namespace Vexlin::Progression {

// The lambdas read the callback members at the moment of the tap, so a later full draw can change
// what a button does without subscribing again.
void ProgressionSpotlightView::Awake() {
    if (navigateToProgressionScreen) {
        navigateToProgressionScreen->Clicked.Add(this, [this] { onNavigate(); });
    }
    if (premiumPassPurchaseButton) {
        premiumPassPurchaseButton->Clicked.Add(this, [this] { onPurchasePass(); });
    }
}

Task<> ProgressionSpotlightView::SetProgressionSummaryData(ProgressionModelPtr model,
                                                           OwnedCallback<> premiumPassPurchaseCallback,
                                                           OwnedCallback<> navigateCallback) {
    // An ended season is treated like none, and ShowNoData also stops a countdown left from an
    // earlier draw.
    if (!model || model->IsEndedSeason()) {
        co_await ShowNoData();
        co_return;
    }
    if (hasDataObjectToggle) {
        co_await hasDataObjectToggle->SetValue(Value(true));
    }
    // The season's content shows before it is filled, so that what it holds has woken up by then.
    noDataRoot->SetActive(false);
    hasDataRoot->SetActive(true);
    const bool atMaximum = model->CurrentLevel() == model->MaxLevel();
    co_await TogglePropertyFields(model->BonusPurchased(), model->IsInBonusLevel(), atMaximum);
    seasonTitle.SetText(model->ProgressionTitle());
    if (roosterItem) {
        roosterItem->SetRoosterCount(model->ClaimableCount());
    }
    if (premiumPassPurchaseCallback) {
        onPurchasePass = std::move(premiumPassPurchaseCallback);
    }
    ShowProgress(*model, false);
    // The reward panel gets its own copy of the callback first. Moving it into onNavigate before
    // this call would leave the panel with a moved-from callback.
    co_await ShowNextReward(model, navigateCallback);
    onNavigate = std::move(navigateCallback);
    // The picture comes last, so texts, bar and reward are in place before its fetch starts. The
    // caller still waits for it, and in Show the overlay and the timer wait with it.
    co_await FetchProgressionImage(model->ProgressionImageURL());
}

Task<> ProgressionOPPSpotlightView::SetProgressionSummaryData(ProgressionModelPtr model, OwnedCallback<>,
                                                              OwnedCallback<>) {
    // Both callbacks are dropped on purpose of this variant: the base gets empty ones, so neither
    // a purchase nor a navigation is handed on from the host.
    co_await ProgressionSpotlightView::SetProgressionSummaryData(model, {}, {});
    if (model) {
        levelOfText->SetText(QString::number(model->CurrentLevel()));
        maxLevelOfText->SetText(QString::number(model->MaxLevel()));
    }
    // Awake has subscribed this button like the base's, but here no navigation was handed over, so
    // it must not react to taps.
    navigateToProgressionScreen.SetInteractable(false);
}

// Valid only for the season already drawn, because the title and picture are not touched; Show
// compares the ids before it comes here. The callback goes to the reward panel alone, while
// onNavigate keeps what the last full draw stored.
Task<> ProgressionSpotlightView::RefreshProgressionSummaryData(ProgressionModelPtr model,
                                                               OwnedCallback<> navigateCallback) {
    if (!model) {
        co_return;
    }
    ShowProgress(*model, true);
    co_await ShowNextReward(model, navigateCallback);
    co_await TogglePropertyFields(model->BonusPurchased(), model->IsInBonusLevel(),
                                  model->CurrentLevel() == model->MaxLevel());
}

void ProgressionSpotlightView::ShowLoadingScreen() {
    loadingScreen->Show(true);
}

void ProgressionSpotlightView::HideLoadingScreen() {
    loadingScreen->Hide();
}

void ProgressionSpotlightView::SetProgressionTimer(DateTime end, OwnedCallback<> expiredCallback) {
    // Without a timer widget the expiry callback is dropped, so the host is not told when the
    // season ends.
    if (!timerView) {
        return;
    }
    if (end.IsMinValue() || end.IsMaxValue()) {
        // A season without a real end has no time to count down, and must not expire at once.
        timerView->StopCountdown();
        return;
    }
    timerView->StartTimer(end, {}, {}, {}, {this, [expired = std::move(expiredCallback)] { expired(); }});
}

Task<> ProgressionSpotlightView::FetchProgressionImage(QString url) {
    co_await FetchSeasonImage(textureFetchAsync.GetRef(), progressionImage.GetRef(), url);
}

Task<> ProgressionSpotlightView::ShowNoData() {
    // Without a season there is no end to count down to.
    if (timerView) {
        timerView->StopCountdown();
    }
    if (hasDataObjectToggle) {
        co_await hasDataObjectToggle->SetValue(Value(false));
    }
    hasDataRoot->SetActive(false);
    noDataRoot->SetActive(true);
}

void ProgressionSpotlightView::ShowProgress(const ProgressionModel& model, bool refresh) {
    const bool bonus = model.IsInBonusLevel();
    const bool atMaximum = model.CurrentLevel() == model.MaxLevel();
    // At the top, a season without a bonus to climb shows an empty bar, until it is drawn again.
    const bool climbs = refresh || !atMaximum || (model.HasBonusLevel() && model.BonusPurchased());
    // Both figures count from the start of the level, not of the season: with 480 accrued, a level
    // that starts at 400 and a next one at 550, the bar stands at 80 of 150.
    const int current = climbs ? model.AccruedValue() - model.LastRequiredValue() : 0;
    const int span = climbs ? model.NextRequiredValue() - model.LastRequiredValue() : 0;
    if (progressAnimation) {
        // In the bonus level the counter changes from the season's level to the bonus levels
        // completed, and the largest int stands in as the top, since that count is given no limit
        // here.
        progressAnimation->AnimateProgressBar(
            current, span, bonus ? model.BonusLevelCompletedCount() : model.CurrentLevel(),
            bonus ? std::numeric_limits<int>::max() : model.MaxLevel(), model.AccruedValue(), bonus);
    }
    // The level reached moves with the bar, or the line under the title would name the level left.
    levelText.SetText(I2Loc::Get("Progressions/LEVEL_OF", {model.CurrentLevel(), model.MaxLevel()}));
    if (progressBar) {
        if (climbs) {
            // Accrued points below the level's start would give a negative count, for example 380
            // against 400, so the meter is held at 0.
            progressBar->SetProgress(std::max(0, current), span, PROGRESS_BAR_SUFFIX_TEXT);
        } else {
            progressBar->SetProgress(0, 0);
        }
    }
    // The status speaks only at the top level; in the bonus level it keeps what it said.
    if (atMaximum && !model.IsBonusActive()) {
        xpText.SetText(I2Loc::Get("Progressions/SEASON_COMPLETE"));
    } else if (atMaximum && !model.BonusPurchased()) {
        // Reached only while the bonus is active, since the branch above has taken the other case.
        // Below the top level, or with the pass bought and the bonus active, the text is left
        // alone.
        xpText.SetText(I2Loc::Get("Progressions/UNLOCK_BONUS_REWARDS").toUpper());
    }
}

Task<> ProgressionSpotlightView::ShowNextReward(ProgressionModelPtr model, OwnedCallback<> navigateCallback) {
    // A free reward counts only while the pass is not bought and the reward holds something. In
    // the other cases the pass's reward is chosen, which may be null and then hides the panel.
    const bool free =
        !model->BonusPurchased() && model->NextFreeRedeemable && model->NextFreeRedeemable->HasAny();
    const std::shared_ptr<const Redemption::Redeemable> reward =
        free ? model->NextFreeRedeemable : model->NextBonusRedeemable;
    if (redeemableItemPanel) {
        redeemableItemPanel->Object()->SetActive(reward != nullptr);
        if (reward) {
            co_await redeemableItemPanel->InitAsync(reward, false, {}, std::move(navigateCallback));
        }
    }
    // False only when the pass is not bought and no free reward is left, so the reward shown, if
    // there is one, belongs to the pass and gets the locked look.
    co_await ToggleRewardPropertyFields(free || model->BonusPurchased());
}

Routine ProgressionSpotlightView::TogglePropertyFields(bool bonusPurchased, bool isInBonusLevel,
                                                       bool isSeasonComplete) {
    // At level 30 of 30 this is true until the bonus level begins; from then on the bonus level's
    // own looks take over.
    const bool upsell = isSeasonComplete && !isInBonusLevel;
    QList<Ref<Fields::PropertyField>> upsellObjects;
    for (const auto& field : bonusLevelUpsellObjectToggles) {
        // A look the bonus level shares is only ever turned on here, so the bonus level keeps it.
        if (upsell || std::ranges::find(bonusLevelToggles, field) == bonusLevelToggles.end()) {
            upsellObjects.append(field);
        }
    }
    // The order counts for a field that is in both the bonus level and the upsell lists. At the
    // top, outside the bonus level, the first list turns it off and the later one turns it on
    // again; swapped, it would end up off.
    co_await LookSwitches()
        .Add(bonusObjectToggles, bonusPurchased)
        .Add(bonusSpriteToggles, bonusPurchased)
        .Add(bonusTextMaterialToggles, bonusPurchased)
        .Add(bonusToggles, bonusPurchased)
        .Add(bonusLevelToggles, isInBonusLevel)
        .Add(bonusLevelUpsellColorToggles, upsell)
        .Add(upsellObjects, upsell)
        .Apply();
}

Routine ProgressionSpotlightView::ToggleRewardPropertyFields(bool hasBonus) {
    co_await LookSwitches().Add(rewardObjectToggles, hasBonus).Add(rewardSpriteToggles, hasBonus).Apply();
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

// Runs once the popup calls back, and in spite of its name this is where PurchaseSeasonPass is
// called. Without a manager, or when the purchase returns false, the module stays as it was.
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
    view->ShowLoadingScreen();
    if (state == FeatureState::TempOff) {
        co_await view->SetProgressionSummaryData(nullptr, {}, {});
    } else {
        // The result is not drawn here: a new model reaches the view through
        // OnMainProgressionUpdate, which Start has subscribed.
        co_await manager->RefreshProgressionSummary();
    }
    view->HideLoadingScreen();
}

void ProgressionSpotlightController::OnTimerExpired() {
    // Started and not awaited, since the timer's callback has nothing to wait with.
    FetchProgressionData();
}

void ProgressionSpotlightController::Start() {
    const FeatureState state = GetFeatureState();
    const auto manager = ProgressionManager::Instance();
    // The manager hears of the state before the early returns below, so it is told of a disabled
    // feature too.
    if (manager) {
        manager->FeatureStateUpdate(state);
    }
    if (state == FeatureState::Off || !manager) {
        view->DisableSpotlightView();
        return;
    }
    view->SetModuleShown(true);
    if (state == FeatureState::TempOff) {
        view->SetProgressionSummaryData(nullptr, {}, {});
        return;
    }
    // Subscribed before the refresh further down is requested, so that its announcement cannot be
    // missed.
    manager->OnMainProgressionUpdate.Add(this, &ProgressionSpotlightController::OnMainProgressionUpdate);
    progressionModel = manager->CurrentMainProgression();
    if (progressionModel) {
        Show(true);
    } else {
        // The overlay stays until the first update arrives. Show then draws in full even when that
        // update brings no season, and hides the overlay afterwards.
        view->ShowLoadingScreen();
    }
    // Before the first summary has come, the one on its way (the header's) is announced here as well.
    // With none on its way, nothing else would announce a season: the module asks, rather than wait for good.
    if (manager->DataFetched() || !manager->IsFetchingSummary()) {
        manager->RefreshProgressionSummary();
    }
}

// Makes up for updates that came while the module was inactive. However many there were, one draw
// with the newest model is enough, and a season that changed meanwhile still gets the full draw
// through the id comparison.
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

Task<> ProgressionSpotlightController::Show(bool forceFull) {
    // The optional keeps "no season" apart from any id. On the very first draw without a season
    // both sides are empty and compare equal, so only the initialized flag forces the no-data
    // content to be drawn.
    const std::optional<QString> season =
        progressionModel ? std::optional<QString>(progressionModel->ProgressionInstanceId()) : std::nullopt;
    // From none to a season, to none, or to another season, everything is drawn again.
    const bool full = forceFull || !initialized || season != renderedSeason;
    // Both are set before the first co_await, so an update that arrives during a running draw is
    // compared with the season being drawn, not with the one before it.
    initialized = true;
    renderedSeason = season;
    if (!full) {
        // A feature switched off since the last draw stops the refresh, and what is on screen
        // stays.
        if (GetFeatureState() != FeatureState::On) {
            co_return;
        }
        co_await view->RefreshProgressionSummaryData(
            progressionModel, {this, &ProgressionSpotlightController::NavigateToProgressionPage});
        co_return;
    }
    // progressionModel can be replaced while the draw is suspended. The local copy makes sure that
    // the timer below belongs to the season that was drawn.
    const ProgressionModelPtr shown = progressionModel;
    co_await view->SetProgressionSummaryData(
        shown, {this, &ProgressionSpotlightController::OnPremiumPassPurchaseButtonClicked},
        {this, &ProgressionSpotlightController::NavigateToProgressionPage});
    view->HideLoadingScreen();
    // In spite of its name, TimeUntilEnded is handed over as the end date, not as a remaining
    // span.
    if (shown && !shown->IsEndedSeason()) {
        // An ended season gives way to the next one, or to none.
        view->SetProgressionTimer(shown->TimeUntilEnded,
                                  {this, &ProgressionSpotlightController::OnTimerExpired});
    }
}

} // namespace Vexlin::Progression
