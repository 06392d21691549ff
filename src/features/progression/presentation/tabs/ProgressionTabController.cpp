/*
 * Connects one season to its view, the tab bar and the season manager. MultiTabSetUp unboxes the
 * season, hands the view its callbacks and subscribes to the manager's events; the view then calls
 * back for claims, purchases, details and expiry. A successful claim or purchase leads to Refresh,
 * whose answer is not read there but comes back through HandleDataRefresh, which swaps the model
 * and renews the badge. shouldRefresh records a claim that the tab has not caught up with, and
 * expiring holds the countdown that reopens the screen. Several methods are coroutines, so
 * progressionModel may change while they wait.
 */
#include "features/progression/presentation/tabs/ProgressionTabController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/logging/VELog.h"
#include "engine/geometry/Canvas.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Waits.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/ProgressionScreens.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"
#include "features/progression/presentation/tabs/TabProgressionsView.h"
#include "features/store/business/IapManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/tooltips/TooltipBlueprint.h"
#include "ui/popups/tooltips/TooltipManager.h"
#include "ui/widgets/tabs/BaseTabItem.h"

namespace Vexlin::Progression {

void ProgressionTabController::TabSetUp(const Ref<TabBaseScriptableObject>& /*unTypedFilter*/, int /*index*/,
                                        TabCallbacks /*callbacks*/) {
    VELog::LogError("Not SingleTabable !!!");
}

void ProgressionTabController::MultiTabSetUp(const Value& dataBlob, int index,
                                             const Ref<BaseTabItem>& tabItem, TabCallbacks callbacks) {
    tabIndex = index;
    changeState = std::move(callbacks.setState);
    // The view stays hidden until ShowView, which the branch without a season calls itself.
    HideView();
    const ProgressionModelPtr* season = dataBlob.Unbox<ProgressionModelPtr>();
    if (season && *season) {
        progressionModel = *season;
        view->Initialize(progressionModel, {this, &ProgressionTabController::OnClaimLevel},
                         {this, &ProgressionTabController::OnProgressionExpired},
                         {this, &ProgressionTabController::OnSeasonInfoPopupClicked},
                         {this, &ProgressionTabController::OnViewLevelDetails},
                         {this, [this] { PurchaseBonusPass(); }});
        if (const auto manager = ProgressionManager::Instance()) {
            manager->OnProgressionUpdate.Add(this, &ProgressionTabController::HandleDataRefresh);
            manager->OnLevelClaimed.Add(this, &ProgressionTabController::ProgressionLevelClaimed);
        }
        // Rewards of an ended season in the first tab are easy to miss.
        if (index == 0 && progressionModel->IsEndedSeason() && progressionModel->ClaimableCount() > 0) {
            PointAtTab(tabItem);
        }
    } else {
        view->Initialize(nullptr, {}, {}, {}, {}, {});
        ShowView();
    }
    FinishSetUp();
}

Task<> ProgressionTabController::FinishSetUp() {
    // Waiting a frame lets MultiTabSetUp return before the bar is called back.
    co_await NextFrame();
    // The bar shows the tab's button with its badge, and hides the views of the tabs not chosen.
    if (changeState) {
        changeState(tabIndex, true, Counter());
    }
}

std::optional<int> ProgressionTabController::Counter() const {
    // Nothing rather than 0, because ProgressionTabItem hides its badge for a missing count and
    // would show a 0.
    return progressionModel && progressionModel->ClaimableCount() > 0
               ? std::optional(progressionModel->ClaimableCount())
               : std::nullopt;
}

void ProgressionTabController::PointAtTab(const Ref<BaseTabItem>& tabItem) {
    const Ref<TooltipManager> tooltips = TooltipManager::Instance();
    if (!tooltips || !tabItem) {
        return;
    }
    // The tooltip takes its place from this data, so the target is set before the call.
    trackerTooltipData->rectTransform = tabItem->Object();
    tooltips->ShowTrackerTooltip(tooltipBlueprint->GetData(), tooltipDisplaySettings.Get(),
                                 trackerTooltipData.Get());
}

void ProgressionTabController::ShowView() {
    view->Object()->SetActive(true);
    view->ShowView();
    // Sent at each showing of an ended season, not just the first.
    if (progressionModel && progressionModel->IsEndedSeason()) {
        AnalyticsManager::TrackEvent("progressions.navigate_to_ended_season");
    }
}

void ProgressionTabController::HideView() {
    // A tab that is left must not reopen the screen when its countdown runs out.
    expiring.Stop();
    view->Object()->SetActive(false);
}

void ProgressionTabController::OnSceneFocus() {
    // Every tab takes its season from any fetch, so the tab in view fetches for all; a hidden tab whose
    // season is missing from the answer keeps its flag for a later return.
    if (shouldRefresh && view->Object()->IsActive()) {
        Refresh();
    }
}

void ProgressionTabController::OnDestroy() {
    if (const Ref<TooltipManager> tooltips = TooltipManager::Instance()) {
        tooltips->HideTooltips();
    }
}

Task<> ProgressionTabController::Refresh() {
    // Lowered before the wait, so a claim reported meanwhile can raise it again.
    shouldRefresh = false;
    loadingScreen->ShowDefault(true);
    if (const auto manager = ProgressionManager::Instance()) {
        try {
            // The callers here do not wait for this task, and a throw that got past it would skip
            // Hide and leave the overlay up.
            co_await manager->GetProgressionHubData();
        } catch (const std::exception&) {
            // The manager has logged the season it could not read; the tab keeps what it showed.
        }
    }
    loadingScreen->Hide();
}

void ProgressionTabController::HandleDataRefresh(const QList<ProgressionModelPtr>& models) {
    if (!progressionModel) {
        return;
    }
    for (const ProgressionModelPtr& model : models) {
        // Models are matched by id because a fetch may bring new objects for the same season; if
        // the answer lacks the season, the tab and its flag stay as they are.
        if (!model || model->ProgressionDefinitionId() != progressionModel->ProgressionDefinitionId()) {
            continue;
        }
        progressionModel = model;
        // Its season is fresh: coming back needs no fetch of its own.
        shouldRefresh = false;
        // Without a position argument the list stays where the user scrolled it.
        view->UpdateProgressionModel(model);
        if (changeState) {
            changeState(tabIndex, true, Counter());
        }
    }
}

// season and level are taken by value, so they outlive the wait even if HandleDataRefresh replaces
// progressionModel. A failed claim changes nothing in the tab and brings up the popup; a
// successful one starts Refresh.
Task<> ProgressionTabController::OnClaimLevel(ProgressionModelPtr season, ProgressionLevelModelPtr level) {
    const auto manager = ProgressionManager::Instance();
    if (!manager || !level || !season) {
        co_return;
    }
    const ProgressionManager::ClaimResult result = co_await manager->ClaimLevelAsync(level);
    if (!result.success) {
        // The server's reason is logged; the user sees the general popup.
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->DisplayServerErrorPopup();
        }
        co_return;
    }
    // Not awaited: the events below go out while the fetch runs.
    Refresh();
    const QString event =
        season->IsEndedSeason() ? "progressions.ended_season_reward_claimed" : "progressions.level_claimed";
    AnalyticsManager::TrackEventMetadata(event, {{"level_number", QString::number(level->DisplayLevel())},
                                                 {"level_id", level->LevelId()},
                                                 {"season_id", season->ProgressionDefinitionId()},
                                                 {"is_bonus", season->IsInBonusLevel() ? "True" : "False"}});
    AnalyticsManager::TrackEvent(event);
}

void ProgressionTabController::OnViewLevelDetails(int levelIndex) {
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        ProgressionScreens::GetProgressionLevelDetailsScreen(progressionModel, levelIndex));
    AnalyticsManager::TrackEvent("progressions.level_detail");
}

void ProgressionTabController::OnSeasonInfoPopupClicked() {
    if (!progressionModel) {
        return;
    }
    ProgressionSeasonInfoPopup::InstantiateSeasonPassInfoPopup(
        progressionModel, {this, &ProgressionTabController::ShowPurchasePopup});
    AnalyticsManager::TrackEvent("progressions.season_description_popup");
}

void ProgressionTabController::ShowPurchasePopup() {
    // The info popup opens for ended seasons too, but leads to no purchase there.
    if (!progressionModel || progressionModel->IsEndedSeason()) {
        return;
    }
    PurchaseProgressionSeasonPassPopup::InstantiatePurchaseProgressionSeasonPassPopup(
        progressionModel, {this, [this] { PurchaseBonusPass(); }});
}

Task<> ProgressionTabController::PurchaseBonusPass() {
    const auto manager = ProgressionManager::Instance();
    // Held for the whole purchase, so that the tracked id is that of the season bought, even after
    // a refresh.
    const ProgressionModelPtr season = progressionModel;
    if (!manager || !season) {
        co_return;
    }
    const Store::IapCbData result = co_await manager->PurchaseProgressionBonusPassAsync(season);
    if (!result.Success) {
        co_return;
    }
    AnalyticsManager::TrackEventMetadata("progressions.season_pass_purchased",
                                         {{"season_id", season->ProgressionDefinitionId()}});
    AnalyticsManager::TrackEvent("progressions.season_pass_purchased");
    // The fetch follows the unlock animation, since its loading overlay would cover it.
    view->BeginPremiumPurchaseAnimationSequence({this, [this] { Refresh(); }});
}

bool ProgressionTabController::IsShown() const {
    return view->Object()->IsActiveInTree() && Canvas::IsShown(view->Object()->Item());
}

void ProgressionTabController::OnProgressionExpired() {
    // Only an end crossed while the season shows rebuilds the screen.
    if (!IsShown()) {
        return;
    }
    // A second report restarts the countdown, leaving one reopening at most.
    expiring.Stop();
    expiring = ReopenAfterExpiry();
}

Routine ProgressionTabController::ReopenAfterExpiry() {
    co_await Delay(Seconds(ExpiryReopenSeconds));
    // Tested again, as the user may have opened another screen within the three seconds.
    if (!IsShown()) {
        co_return;
    }
    // Clearing the stack keeps the outdated screen from being returned to.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, ProgressionScreens::GetProgressionScreen({}),
                                    {.clearStack = true});
}

} // namespace Vexlin::Progression
