#include "features/progression/presentation/ProgressionHubController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/tasks/Waits.h"
#include "engine/typography/TextItem.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/ProgressionLevelItemView.h"
#include "features/progression/presentation/ProgressionScreens.h"
#include "features/progression/presentation/ProgressionSeasonInfo.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"
#include "features/store/business/IapManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/tabs/BadgedTab.h"

#include <algorithm>

namespace Vexlin::Progression {
namespace {

void ShowServerError() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

} // namespace

void ProgressionHubController::Awake() {
    ScreenControllerBase::Awake();
    if (const auto manager = ProgressionManager::Instance()) {
        // A claim changes the claim states and the counts: the season is fetched again.
        manager->OnLevelClaimed.Add(this, [this] { StartUpdateData(); });
        requestedSeason = manager->ProgressionDeeplinkId;
        manager->ProgressionDeeplinkId.clear();
    }
}

void ProgressionHubController::Initialize(const Value& initializerData) {
    if (const QString* id = initializerData.Unbox<QString>()) {
        requestedSeason = *id;
    }
}

void ProgressionHubController::ShowDataLoading() {
    loadingRoot->SetActive(true);
}

Task<bool> ProgressionHubController::UpdateDataAsync(CancellationToken token) {
    const auto manager = ProgressionManager::Instance();
    std::optional<QList<ProgressionModelPtr>> answer;
    if (manager) {
        answer = co_await manager->GetProgressionHubData();
    }
    if (token.IsCancelled()) {
        co_return false;
    }
    loadingRoot->SetActive(false);
    if (!answer || answer->isEmpty()) {
        seasons.clear();
        ShowEmpty();
        co_return false;
    }
    const QString keep =
        selected >= 0 && selected < seasons.size() ? seasons[selected]->ProgressionInstanceId() : QString();
    // Ended seasons first, each group in the server's order.
    seasons.clear();
    std::ranges::copy_if(*answer, std::back_inserter(seasons),
                         [](const auto& season) { return season->IsEndedSeason(); });
    std::ranges::copy_if(*answer, std::back_inserter(seasons),
                         [](const auto& season) { return !season->IsEndedSeason(); });
    selected = -1;
    for (qsizetype i = 0; i < seasons.size(); ++i) {
        const ProgressionModel& season = *seasons[i];
        if ((!requestedSeason.isEmpty() && season.ProgressionDefinitionId() == requestedSeason) ||
            (!keep.isEmpty() && season.ProgressionInstanceId() == keep)) {
            selected = static_cast<int>(i);
            break;
        }
    }
    if (selected < 0) {
        const auto current =
            std::ranges::find_if(seasons, [](const auto& season) { return season->IsCurrent(); });
        selected = current != seasons.end() ? static_cast<int>(current - seasons.begin()) : 0;
    }
    const bool firstShow = keep.isEmpty();
    requestedSeason.clear();
    ShowSeasons();
    ShowSeason();
    if (firstShow) {
        highlighting.Stop();
        highlighting = HighlightClaimables();
    }
    co_return true;
}

ProgressionModelPtr ProgressionHubController::SelectedSeason() const {
    return selected >= 0 && selected < seasons.size() ? seasons[selected] : nullptr;
}

void ProgressionHubController::ShowEmpty() {
    contentRoot->SetActive(false);
    emptyRoot->SetActive(true);
    for (const Ref<BadgedTab>& tab : tabViews) {
        Destroy(tab->Object());
    }
    tabViews.clear();
    // Offline the screen still has its one tab.
    const Ref<BadgedTab> tab = tabTemplate.Instantiate<BadgedTab>(tabParent);
    tab->Show(I2Loc::Get("NavMenu/SEASON"), 0, true);
    tabViews.append(tab);
}

void ProgressionHubController::ShowSeasons() {
    for (const Ref<BadgedTab>& tab : tabViews) {
        Destroy(tab->Object());
    }
    tabViews.clear();
    for (qsizetype i = 0; i < seasons.size(); ++i) {
        const Ref<BadgedTab> tab = tabTemplate.Instantiate<BadgedTab>(tabParent);
        const QString title = seasons[i]->ProgressionTitle();
        tab->Show(title.isEmpty() ? I2Loc::Get("NavMenu/SEASON") : title, seasons[i]->ClaimableCount(),
                  i == selected);
        tab->OnSelected = {this, [this, i] { SelectSeason(static_cast<int>(i)); }};
        tabViews.append(tab);
    }
}

void ProgressionHubController::SelectSeason(int index) {
    if (index < 0 || index >= seasons.size() || index == selected) {
        return;
    }
    selected = index;
    for (qsizetype i = 0; i < tabViews.size(); ++i) {
        tabViews[i]->SetSelected(i == selected);
    }
    ShowSeason();
    highlighting.Stop();
    highlighting = HighlightClaimables();
}

void ProgressionHubController::ShowSeason() {
    const ProgressionModelPtr season = SelectedSeason();
    emptyRoot->SetActive(!season);
    contentRoot->SetActive(season != nullptr);
    for (const Ref<ProgressionLevelItemView>& view : levelViews) {
        Destroy(view->Object());
    }
    levelViews.clear();
    if (!season) {
        return;
    }
    seasonState.SetText(season->IsEndedSeason() ? I2Loc::Get("Progressions/ENDED")
                                                : I2Loc::Get("Progressions/LEVEL_OF",
                                                             {season->CurrentLevel(), season->MaxLevel()}));
    expiring.Stop();
    seasonInfo->SetProgressionModel(season);
    seasonInfo->SetProgressionEvents({this, &ProgressionHubController::OnSeasonInfoPopupClicked},
                                     {this, [this] { PurchasePass(); }},
                                     {this, &ProgressionHubController::OnProgressionExpired});
    passOfferRoot.SetActive(!season->IsEndedSeason() && !season->BonusPurchased());
    passOwnedRoot.SetActive(season->BonusPurchased());
    // The bonus level stands at the top, the first level at the bottom, as a ladder is climbed.
    for (qsizetype i = season->Levels.size() - 1; i >= 0; --i) {
        const Ref<ProgressionLevelItemView> view =
            levelTemplate.Instantiate<ProgressionLevelItemView>(levelParent);
        view->Render(season, static_cast<int>(i));
        view->OnClaim = {this, [this](ProgressionLevelModelPtr level) { ClaimLevel(std::move(level)); }};
        view->OnOpen = {this, &ProgressionHubController::OpenLevel};
        levelViews.prepend(view);
    }
}

Routine ProgressionHubController::HighlightClaimables() {
    co_await Delay(Seconds(HighlightDelaySeconds));
    for (const Ref<ProgressionLevelItemView>& view : levelViews) {
        if (scroll->IsDragging()) {
            co_return;
        }
        if (view && view->IsClaimable()) {
            ScrollTo(view);
            view->Highlight();
            co_await Delay(Seconds(HighlightDelaySeconds));
        }
    }
}

void ProgressionHubController::ScrollTo(const Ref<ProgressionLevelItemView>& view) {
    QQuickItem* content = levelParent->Item();
    QQuickItem* viewport = scroll->Object()->Item();
    const qreal range = content->height() - viewport->height();
    if (range <= 0) {
        return;
    }
    const qreal y = view->Object()->Item()->mapToItem(content, QPointF()).y();
    const qreal top = std::clamp(y - (viewport->height() - view->Object()->Item()->height()) / 2, 0.0, range);
    scroll->SetVerticalNormalizedPosition(static_cast<float>(1 - top / range));
}

void ProgressionHubController::OpenLevel(int index) {
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        ProgressionScreens::GetProgressionLevelDetailsScreen(SelectedSeason(), index));
}

Task<> ProgressionHubController::ClaimLevel(ProgressionLevelModelPtr level) {
    const auto manager = ProgressionManager::Instance();
    const ProgressionModelPtr season = SelectedSeason();
    if (!manager || !level || !season) {
        co_return;
    }
    const ProgressionManager::ClaimResult result = co_await manager->ClaimLevelAsync(level);
    if (!result.success) {
        // The server's reason is logged; the user sees the general popup.
        ShowServerError();
        co_return;
    }
    AnalyticsManager::TrackEventMetadata("progressions.level_claimed",
                                         {{"level_number", QString::number(level->DisplayLevel())},
                                          {"level_id", level->LevelId()},
                                          {"season_id", season->ProgressionDefinitionId()},
                                          {"is_bonus", level->IsBonusLevel ? "True" : "False"}});
    AnalyticsManager::TrackEvent("progressions.level_claimed");
}

void ProgressionHubController::OnSeasonInfoPopupClicked() {
    const ProgressionModelPtr season = SelectedSeason();
    if (!season) {
        return;
    }
    ProgressionSeasonInfoPopup::InstantiateSeasonPassInfoPopup(
        season, {this, &ProgressionHubController::ShowPurchasePopup});
    AnalyticsManager::TrackEvent("progressions.season_description_popup");
}

void ProgressionHubController::ShowPurchasePopup() {
    const ProgressionModelPtr season = SelectedSeason();
    if (!season || season->IsEndedSeason()) {
        return;
    }
    PurchaseProgressionSeasonPassPopup::InstantiatePurchaseProgressionSeasonPassPopup(
        season, {this, [this] { PurchasePass(); }});
}

void ProgressionHubController::OnProgressionExpired() {
    // The season's end passed while it showed; a screen that is covered meanwhile stays as it is.
    if (!IsCanvasVisible()) {
        return;
    }
    expiring.Stop();
    expiring = ReopenAfterExpiry();
}

Routine ProgressionHubController::ReopenAfterExpiry() {
    co_await Delay(Seconds(ExpiryReopenSeconds));
    if (!IsCanvasVisible()) {
        co_return;
    }
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, ProgressionScreens::GetProgressionScreen({}),
                                    {.clearStack = true});
}

Task<> ProgressionHubController::PurchasePass() {
    const auto manager = ProgressionManager::Instance();
    const ProgressionModelPtr season = SelectedSeason();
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
    passOwnedRoot.SetActive(true);
    passOfferRoot.SetActive(false);
    StartUpdateData();
}

} // namespace Vexlin::Progression
