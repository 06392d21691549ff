#include "features/progression/presentation/ProgressionHubController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/ProgressionLevelItemView.h"
#include "features/progression/presentation/ProgressionScreens.h"
#include "features/progression/presentation/ProgressionSeasonInfo.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"
#include "features/progression/presentation/sequences/ProgressionAnimationSequenceChain.h"
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"
#include "features/store/business/IapManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/tooltips/TooltipBlueprint.h"
#include "ui/popups/tooltips/TooltipManager.h"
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

bool ProgressionHubController::HasExceededProgressAnimationCap(const ProgressionModel& season) {
    const int next = season.NextRequiredValue();
    const int last = season.LastRequiredValue();
    const int gained = season.AccruedValue() - last;
    if (next == 0 || last == 0 || gained == 0) {
        return false;
    }
    if (next > 0 && last > 0 && next == last) {
        return true;
    }
    const qint64 span = qint64(next) - last;
    return span != 0 && qint64(gained) * 100 / span > LEVEL_PROGRESS_ANIMATION_CAP;
}

void ProgressionHubController::Awake() {
    ScreenControllerBase::Awake();
    scroll->ValueChanged.Add(this, [this](Vector2) { OnListScrolled(); });
    // Another screen opening over this one ends the pass.
    NavigationManager::NavigationInTheMiddleEvent.Add(
        this, [this](const UrlBuilderPtr&) { CancelAnimations(false); });
    if (const auto manager = ProgressionManager::Instance()) {
        // A level claimed elsewhere, such as on its detail screen, is fetched again once the hub shows.
        manager->OnLevelClaimed.Add(this, [this] { shouldRefresh = true; });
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

void ProgressionHubController::OnCanvasVisible() {
    // The seasons are fetched when the hub first shows; coming back, only when a level was claimed meanwhile
    // or a fetch was cut short.
    if (!loaded || shouldRefresh) {
        Refresh();
    }
}

void ProgressionHubController::Refresh() {
    shouldRefresh = false;
    ShowDataLoading();
    StartUpdateData();
}

Task<bool> ProgressionHubController::UpdateDataAsync(CancellationToken token) {
    const auto manager = ProgressionManager::Instance();
    std::optional<QList<ProgressionModelPtr>> answer;
    if (manager) {
        answer = co_await manager->GetProgressionHubData();
    }
    if (token.IsCancelled()) {
        shouldRefresh = true;
        co_return false;
    }
    loaded = true;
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
        PointAtEndedSeason();
        ReportEndedSeasonShown();
        highlighting.Stop();
        highlighting = StartAnimations();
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
    CancelAnimations(false);
    ShowSeason();
    ReportEndedSeasonShown();
    highlighting.Stop();
    highlighting = StartAnimations();
}

void ProgressionHubController::PointAtEndedSeason() {
    // Rewards of an ended season in the first tab are easy to miss: its tab is pointed out.
    const Ref<TooltipManager> tooltips = TooltipManager::Instance();
    if (!tooltips || seasons.isEmpty() || tabViews.isEmpty() || !seasons.first()->IsEndedSeason() ||
        seasons.first()->ClaimableCount() <= 0) {
        return;
    }
    trackerTooltipData->rectTransform = tabViews.first()->Object();
    tooltips->ShowTrackerTooltip(tooltipBlueprint->GetData(), tooltipDisplaySettings.Get(),
                                 trackerTooltipData.Get());
}

void ProgressionHubController::ReportEndedSeasonShown() {
    const ProgressionModelPtr season = SelectedSeason();
    if (season && season->IsEndedSeason()) {
        AnalyticsManager::TrackEvent("progressions.navigate_to_ended_season");
    }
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
        // Once the pass is over, or the level is no longer new, the level in progress shows it at once.
        view->Init(season->Levels[i], season, i < season->CurrentLevel(),
                   hasFinishedAnimSequence || HasExceededProgressAnimationCap(*season),
                   {this,
                    [this](ProgressionModelPtr shown, ProgressionLevelModelPtr level) {
                        ClaimLevel(std::move(shown), std::move(level));
                    }},
                   {this, &ProgressionHubController::OpenLevel}, {this, [this] { PurchasePass(); }});
        levelViews.prepend(view);
    }
}

Routine ProgressionHubController::StartAnimations() {
    cancelAnimations = false;
    hasFinishedAnimSequence = false;
    co_await Delay(Seconds(HighlightDelaySeconds));
    PlayAnimations();
}

void ProgressionHubController::PlayAnimations() {
    const ProgressionModelPtr season = SelectedSeason();
    if (!season) {
        return;
    }
    if (cancelAnimations || !animationSequenceChain) {
        ScrollToLevel(season->CurrentLevel(), {});
        cancelAnimations = false;
        return;
    }
    if (season->ClaimableCount() > 0) {
        modelsList.clear();
        for (const ProgressionLevelModelPtr& level : season->Levels) {
            if (level->FreeRedeemableClaimStatus == ProgressionLevelModel::ClaimStatus::Claimable ||
                level->BonusRedeemableClaimStatus == ProgressionLevelModel::ClaimStatus::Claimable) {
                modelsList.append(level);
            }
        }
        BeginHighlight();
        return;
    }
    ScrollToLevel(season->CurrentLevel(), [this] { PlayNewLevelAnimationSequence(); });
}

void ProgressionHubController::BeginHighlight() {
    const ProgressionModelPtr season = SelectedSeason();
    if (!season) {
        return;
    }
    if (modelsList.isEmpty() || cancelAnimations) {
        ScrollToLevel(season->CurrentLevel(), [this] { PlayNewLevelAnimationSequence(); });
        return;
    }
    const ProgressionLevelModelPtr level = modelsList.first();
    ScrollToLevel(level->SortKey, [this, level] {
        const ProgressionModelPtr shown = SelectedSeason();
        if (shown && shown->CurrentLevel() == level->SortKey + 1) {
            PlayLevelFinishedAnimationSequence(level);
        } else {
            HighlightItem(level);
        }
    });
}

void ProgressionHubController::HighlightItem(const ProgressionLevelModelPtr& level) {
    const Ref<ProgressionLevelItemView> cell = FindCell(level->SortKey);
    if (!cell) {
        return;
    }
    cancelOnDrag = true;
    animationSequenceChain->Execute(cell->LevelHighlightAnimationSequence(), cell->IsBonusLevel(),
                                    {this, [this] {
                                         cancelOnDrag = false;
                                         BeginHighlight();
                                     }});
    modelsList.removeOne(level);
}

void ProgressionHubController::PlayLevelFinishedAnimationSequence(const ProgressionLevelModelPtr& level) {
    const ProgressionModelPtr season = SelectedSeason();
    if (!level || !season || season->IsEndedSeason()) {
        return;
    }
    const Ref<ProgressionLevelItemView> cell = FindCell(level->SortKey);
    if (!cell) {
        return;
    }
    cancelOnDrag = true;
    animationSequenceChain->Execute(
        level->IsBonusLevel ? cell->BonusLevelAnimationSequence() : cell->LevelCompleteAnimationSequence(),
        cell->IsBonusLevel(), {this, [this] {
                                   cancelOnDrag = false;
                                   if (const ProgressionModelPtr shown = SelectedSeason()) {
                                       ScrollToLevel(shown->CurrentLevel(), [this] { BeginHighlight(); });
                                   }
                               }});
    modelsList.removeOne(level);
}

void ProgressionHubController::PlayNewLevelAnimationSequence() {
    const ProgressionModelPtr season = SelectedSeason();
    if (!season || HasExceededProgressAnimationCap(*season)) {
        return;
    }
    const Ref<ProgressionLevelItemView> cell = FindCell(season->CurrentLevel());
    if (!cell || cancelAnimations) {
        return;
    }
    animationSequenceChain->Execute(cell->NewLevelAnimationSequence(), cell->IsBonusLevel(),
                                    {this, [this] { hasFinishedAnimSequence = true; }});
}

void ProgressionHubController::CancelAnimations(bool checkDragging) {
    if (!animationSequenceChain || (checkDragging && !scroll->IsDragging())) {
        return;
    }
    animationSequenceChain->Cancel();
    scrolling.Stop();
    cancelAnimations = true;
    hasFinishedAnimSequence = true;
    cancelOnDrag = false;
}

void ProgressionHubController::OnListScrolled() {
    if (forceCompleteOnDrag && animationSequenceChain && scroll->IsDragging()) {
        forceCompleteOnDrag = false;
        hasFinishedAnimSequence = true;
        animationSequenceChain->ForceComplete();
    } else if (cancelOnDrag) {
        CancelAnimations(true);
    }
}

void ProgressionHubController::BeginPremiumPurchaseAnimationSequence(OwnedCallback<> callback) {
    if (!animationSequenceChain) {
        callback();
        return;
    }
    animationSequenceChain->AddActions(seasonInfo->UnlockPremiumDefaultAnimators());
    // The ladder is drawn from its top: content order is the order of the views.
    for (const Ref<ProgressionLevelItemView>& view : levelViews) {
        if (view && view->IsActiveInTree() && !view->PremiumAnimationSequence().isEmpty()) {
            animationSequenceChain->AddActions(view->PremiumAnimationSequence());
        }
    }
    forceCompleteOnDrag = true;
    animationSequenceChain->SetCallback(std::move(callback));
    animationSequenceChain->SetCallback({this, [this] { forceCompleteOnDrag = false; }});
    animationSequenceChain->Execute(false);
}

Ref<ProgressionLevelItemView> ProgressionHubController::FindCell(int sortKey) const {
    const auto found = std::ranges::find_if(levelViews, [sortKey](const auto& view) {
        return view && view->Level() && view->SortKey() == sortKey;
    });
    return found != levelViews.end() ? *found : nullptr;
}

float ProgressionHubController::PositionOf(const Ref<ProgressionLevelItemView>& view) const {
    QQuickItem* content = levelParent->Item();
    QQuickItem* viewport = scroll->Object()->Item();
    const qreal range = content->height() - viewport->height();
    if (range <= 0 || !view) {
        return scroll->VerticalNormalizedPosition();
    }
    const qreal y = view->Object()->Item()->mapToItem(content, QPointF()).y();
    const qreal top = std::clamp(y - (viewport->height() - view->Object()->Item()->height()) / 2, 0.0, range);
    return static_cast<float>(1 - top / range);
}

void ProgressionHubController::ScrollToLevel(int sortKey, std::function<void()> then) {
    // Past the top level, the top one.
    Ref<ProgressionLevelItemView> cell = FindCell(sortKey);
    if (!cell && !levelViews.isEmpty()) {
        cell = sortKey > 0 ? levelViews.first() : levelViews.last();
    }
    scrolling.Stop();
    scrolling = SmoothScroll(PositionOf(cell), std::move(then));
}

Routine ProgressionHubController::SmoothScroll(float to, std::function<void()> then) {
    constexpr float Seconds = 0.35F;
    const float from = scroll->VerticalNormalizedPosition();
    float elapsed = 0;
    while (elapsed < Seconds && std::abs(to - from) > 0.001F) {
        co_await NextFrame();
        if (scroll->IsDragging()) {
            break;
        }
        elapsed += Clock::DeltaTime();
        scroll->SetVerticalNormalizedPosition(from + (to - from) * std::min(1.0F, elapsed / Seconds));
    }
    if (then) {
        then();
    }
}

void ProgressionHubController::OpenLevel(int index) {
    if (animationSequenceChain) {
        animationSequenceChain->Cancel();
    }
    cancelAnimations = true;
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        ProgressionScreens::GetProgressionLevelDetailsScreen(SelectedSeason(), index));
    AnalyticsManager::TrackEvent("progressions.level_detail");
}

Task<> ProgressionHubController::ClaimLevel(ProgressionModelPtr season, ProgressionLevelModelPtr level) {
    const auto manager = ProgressionManager::Instance();
    if (!manager || !level || !season) {
        co_return;
    }
    const ProgressionManager::ClaimResult result = co_await manager->ClaimLevelAsync(level);
    if (!result.success) {
        // The server's reason is logged; the user sees the general popup.
        ShowServerError();
        co_return;
    }
    Refresh();
    const QString event =
        season->IsEndedSeason() ? "progressions.ended_season_reward_claimed" : "progressions.level_claimed";
    AnalyticsManager::TrackEventMetadata(event, {{"level_number", QString::number(level->DisplayLevel())},
                                                 {"level_id", level->LevelId()},
                                                 {"season_id", season->ProgressionDefinitionId()},
                                                 {"is_bonus", season->IsInBonusLevel() ? "True" : "False"}});
    AnalyticsManager::TrackEvent(event);
}

void ProgressionHubController::OnCanvasInvisible() {
    expiring.Stop();
    highlighting.Stop();
    CancelAnimations(false);
    HideTooltips();
}

void ProgressionHubController::OnDestroy() {
    HideTooltips();
    ScreenControllerBase::OnDestroy();
}

void ProgressionHubController::HideTooltips() {
    if (const Ref<TooltipManager> tooltips = TooltipManager::Instance()) {
        tooltips->HideTooltips();
    }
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
    BeginPremiumPurchaseAnimationSequence({this, &ProgressionHubController::Refresh});
}

} // namespace Vexlin::Progression
