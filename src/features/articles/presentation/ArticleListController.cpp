#include "features/articles/presentation/ArticleListController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "engine/typography/TextItem.h"
#include "features/activity/business/ActivityManager.h"
#include "features/articles/business/ArticleEvents.h"
#include "features/articles/business/ArticleManager.h"
#include "features/articles/presentation/ArticleFilters.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/widgets/buttons/HighlightToggle.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Articles {

void ArticleListView::Awake() {
    noResultsFoundText->SetActive(false);
}

void ArticleListView::OnEnable() {
    sortFilterButton->Clicked.Add(this, &ArticleListView::RaiseSortFilter);
    markAllAsReadButton->Clicked.Add(this, &ArticleListView::RaiseMarkAllAsRead);
    searchbar->OnValueSet.Add(this, &ArticleListView::RaiseSearch);
    pullRefreshPanel->OnRefresh.Add(this, &ArticleListView::RaisePullRefresh);
}

void ArticleListView::OnDisable() {
    sortFilterButton->Clicked.Remove(this, &ArticleListView::RaiseSortFilter);
    markAllAsReadButton->Clicked.Remove(this, &ArticleListView::RaiseMarkAllAsRead);
    searchbar->OnValueSet.Remove(this, &ArticleListView::RaiseSearch);
    pullRefreshPanel->OnRefresh.Remove(this, &ArticleListView::RaisePullRefresh);
}

void ArticleListView::ShowLoadingScreen() {
    loadingScreen->Show(true);
}

void ArticleListView::HideLoadingScreen() {
    loadingScreen->Hide();
}

void ArticleListView::SetNoResultsTextActive(bool active) {
    noResultsFoundText->SetActive(active);
}

void ArticleListView::HighlightFilter(bool highlight) {
    filterHighlight->SetHighlightState(highlight);
}

void ArticleListView::SetArticleListTitle(const QString& title) {
    articleTypeTitle->SetText(title);
}

void ArticleListView::SetMarkAllAsReadActive(bool active) {
    markAllAsReadRoot->SetActive(active);
}

void ArticleListController::Awake() {
    view->OnSortFilterEvent.Add(this, &ArticleListController::OnSortFilter);
    view->OnSearch.Add(this, &ArticleListController::OnSearch);
    view->OnPullRefresh.Add(this, &ArticleListController::RefreshNow);
    view->OnMarkAllAsRead.Add(this, &ArticleListController::MarkAllNow);
}

void ArticleListController::Initialize(const Value& initializerData) {
    pagedArticleScroll = std::make_unique<ArticleScroll>();
    pagedArticleScroll->CellAdded.Add(this, &ArticleListController::OnCellAdded);
    pagedArticleScroll->CellRemoved.Add(this, &ArticleListController::OnCellRemoved);
    const QList<ArticleFilterType> initial = ArticleFilters::FromOpeningData(initializerData);
    sortData = std::make_shared<SortFilter::SortFilterData>();
    currentFilters.clear();
    const QList<ArticleFilterType>& order = ArticleFilters::Order();
    for (int position = 0; position < order.size(); ++position) {
        const ArticleFilterType filter = order[position];
        const QString key = ArticleFilters::NameKey(filter);
        const QString name = key.isEmpty() ? EnumName(filter) : I2Loc::Get(key);
        const bool active = initial.contains(filter);
        sortData->AddFilter(0, position, name, active);
        if (active) {
            currentFilters.append(filter);
        }
    }
    Refresh();
}

void ArticleListController::BindPagedScroll(const QString& search) {
    if (const auto data = pagedArticleScroll->GetPagedData()) {
        data->DataUpdated.Remove(this, &ArticleListController::DataUpdated);
    }
    const auto request = std::make_shared<ArticleService::ArticleTypeFindRequest>(
        ArticleFilters::TypeLabels(currentFilters), search, false);
    pagedArticleScroll->Initialize(
        [](std::shared_ptr<PagedRequest> page) {
            return ArticleManager::Instance()->FetchArticlesAsync(page);
        },
        request, view->GetScrollView());
}

Task<> ArticleListController::Refresh() {
    if (!pagedArticleScroll) {
        co_return;
    }
    view->SetArticleListTitle(ArticleFilters::Title(currentFilters));
    BindPagedScroll(searchTerm);
    co_await InitializeArticleScrollAsync();
    const auto activity = Activity::ActivityManager::Instance();
    std::optional<int> unread;
    if (activity) {
        unread = co_await activity->GetRoosterCount(ActivityType::Articles, true, CancellationToken());
    }
    view->SetMarkAllAsReadActive(unread && *unread > 0);
}

Task<> ArticleListController::InitializeArticleScrollAsync() {
    cancellationTokenSource.Cancel();
    const CancellationToken token = cancellationTokenSource.Renew();
    view->ShowLoadingScreen();
    const auto data = pagedArticleScroll->GetPagedData();
    if (!data) {
        co_return;
    }
    data->DataUpdated.Add(this, &ArticleListController::DataUpdated);
    co_await data->GetData(0, token);
    if (token.IsCancelled()) {
        co_return;
    }
    const int count = std::max(0, pagedArticleScroll->GetCurrentDataCount());
    view->SetNoResultsTextActive(count == 0);
    const Ref<AutoScrollView> scroll = view->GetScrollView();
    scroll->Clear();
    scroll->Init(count, AutoScrollView::NoStartPosition, false);
    view->HideLoadingScreen();
}

void ArticleListController::DataUpdated(bool /*success*/) {
    const Ref<AutoScrollView> scroll = view->GetScrollView();
    const int count = std::max(0, pagedArticleScroll->GetCurrentDataCount());
    if (scroll->ItemCount() != count) {
        scroll->Init(count, AutoScrollView::NoStartPosition, true);
    }
}

void ArticleListController::OnCellAdded(const Ref<ArticleListItem>& item, const ArticleModelPtr& model,
                                        int /*index*/) {
    if (!item) {
        return;
    }
    item->Initialize(model);
    item->CellAdded({this, &ArticleListController::NavigateToNewsDetail});
}

void ArticleListController::OnCellRemoved(const Ref<ArticleListItem>& item, int /*index*/) {
    if (item) {
        item->CellRemoved();
    }
}

void ArticleListController::NavigateToNewsDetail(const ArticleInitializationDataPtr& initializationData) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetArticleDetailScreen(Value(initializationData)));
}

void ArticleListController::OnSortFilter() {
    PopupManager::Instance()->InstantiateSortFilterPopup(sortData,
                                                         {this, &ArticleListController::OnAcceptSortFilter});
    AnalyticsManager::TrackEvent("article.view_filter_options");
}

void ArticleListController::OnAcceptSortFilter(const SortFilter::SortFilterDataPtr& data, bool unchanged) {
    if (unchanged || !data) {
        return;
    }
    currentFilters.clear();
    sortData = data;
    const QList<ArticleFilterType>& order = ArticleFilters::Order();
    for (const SortFilter::FilterDataPtr& filter : data->Filters()) {
        if (filter && filter->Active && filter->SubKey >= 0 && filter->SubKey < order.size()) {
            currentFilters.append(order[filter->SubKey]);
        }
    }
    view->HighlightFilter(!currentFilters.isEmpty());
    Refresh();
    QStringList names;
    for (const ArticleFilterType filter : currentFilters) {
        names.append(EnumName(filter));
    }
    AnalyticsManager::TrackEventMetadata("article.set_filter_options", {{"filter", names.join('/')}});
    AnalyticsManager::TrackEvent("article.set_filter_options");
}

void ArticleListController::OnSearch(const QString& text) {
    if (text == searchTerm || (text.isEmpty() && searchTerm.isEmpty()) || !pagedArticleScroll) {
        return;
    }
    searchTerm = text;
    BindPagedScroll(searchTerm);
    InitializeArticleScrollAsync();
}

Task<> ArticleListController::MarkAllAsRead() {
    const int count = co_await ArticleManager::Instance()->MarkAllAsReadAsync();
    if (count <= 0) {
        co_return;
    }
    view->SetMarkAllAsReadActive(false);
    GlobalEventDispatcher::Dispatcher().Dispatch(ArticleDataUpdatedEvent(nullptr, true));
    if (const auto activity = Activity::ActivityManager::Instance()) {
        activity->RefreshActivity(ActivityType::Articles);
    }
}

} // namespace Vexlin::Articles
