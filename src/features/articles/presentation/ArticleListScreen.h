/*
 * Runs an article list as one loop: active filters and search text become a request, the request
 * is bound to a paged scroll, and the first page fills the scroll view. Initialize has to come
 * first, since it creates the paged scroll that the reload paths check for. Opening, pulling and
 * accepting filters go through Refresh, while a search takes the shorter path; both call
 * BindPagedScroll and then InitializeArticleScrollAsync, in that order. The cancellation source is
 * shared by all loads, so starting one retires the one before it. Derived classes supply the view
 * and decide what happens to each cell.
 */
#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/network/records/PagedRequest.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "features/articles/business/ArticleManager.h"
#include "features/articles/presentation/ArticleFilters.h"
#include "features/articles/presentation/ArticleListView.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/lists/PagedScroll.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/sortfilter/SortFilterData.h"

namespace Vexlin::Articles {

/// What both article list screens do, whatever their cells: the user's articles newest first, twenty at a
/// time as the list scrolls, filtered by type and searched by title, loaded again on a pull. Opened with a
/// list of type filters, a screen starts with those. Only the newest load may change the list.
template <class TCell>
class ArticleListScreen : public Component, public IInitializer {
public:
    using ArticleScroll = Lists::PagedAutoScroll<PagedRequest, ArticleModelPtr, TCell>;

    using Component::Component;

    void Initialize(const Value& initializerData) override {
        pagedArticleScroll = std::make_unique<ArticleScroll>();
        pagedArticleScroll->CellAdded.Add(this, &ArticleListScreen::HandleCellAdded);
        pagedArticleScroll->CellRemoved.Add(this, &ArticleListScreen::HandleCellRemoved);
        // These filters only seed the state: the loop below marks them active in the popup data
        // and copies them to currentFilters, so that the popup and the first request agree.
        const QList<ArticleFilterType> initial = ArticleFilters::FromOpeningData(initializerData);
        sortData = std::make_shared<SortFilter::SortFilterData>();
        currentFilters.clear();
        const QList<ArticleFilterType>& order = ArticleFilters::Order();
        for (int position = 0; position < order.size(); ++position) {
            const ArticleFilterType filter = order[position];
            const QString key = ArticleFilters::NameKey(filter);
            // A filter without a localization key is shown under its enum name.
            const QString name = key.isEmpty() ? EnumName(filter) : I2Loc::Get(key);
            const bool active = initial.contains(filter);
            // The position in Order() is the filter's identity in the popup data.
            // OnAcceptSortFilter uses SubKey as an index into the same list, so the order must not
            // change between the two.
            sortData->AddFilter(0, position, name, active);
            if (active) {
                currentFilters.append(filter);
            }
        }
        // The task is dropped, so code placed after this call could not count on a loaded list.
        Refresh();
    }

    void TransitionOut() override {}

    // Reloads from the first page with the current filters and search text. Title and request both
    // read currentFilters, so a caller must update that list before calling. Without a paged
    // scroll, that is before Initialize, it does nothing.
    Task<> Refresh() {
        if (!pagedArticleScroll) {
            co_return;
        }
        ListView().SetArticleListTitle(ArticleFilters::Title(currentFilters));
        BindPagedScroll(searchTerm);
        co_await InitializeArticleScrollAsync();
        co_await AfterRefresh();
    }

    const QList<ArticleFilterType>& CurrentFilters() const { return currentFilters; }

protected:
    virtual ArticleListView& ListView() const = 0;
    virtual void OnCellAdded(const Ref<TCell>& cell, const ArticleModelPtr& model) = 0;
    virtual void OnCellRemoved(const Ref<TCell>& cell) = 0;
    /// Runs after each full reload.
    virtual Task<> AfterRefresh() { co_return; }

    /// The view's input, for the screen to take while it lives.
    void ListenToView() {
        ArticleListView& view = ListView();
        view.OnSortFilterEvent.Add(this, &ArticleListScreen::OnSortFilter);
        view.OnSearch.Add(this, &ArticleListScreen::OnSearch);
        view.OnPullRefresh.Add(this, &ArticleListScreen::RefreshNow);
    }

    // Has the signature of a cell's click event, so a derived screen can subscribe it directly.
    // The initialization data goes to the detail screen wrapped in a Value.
    void NavigateToNewsDetail(const ArticleInitializationDataPtr& initializationData) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetArticleDetailScreen(Value(initializationData)));
    }

    void OnSortFilter() {
        PopupManager::Instance()->InstantiateSortFilterPopup(sortData,
                                                             {this, &ArticleListScreen::OnAcceptSortFilter});
        AnalyticsManager::TrackEvent("article.view_filter_options");
    }

    // Rebuilds currentFilters from the popup's result. An unchanged or null result leaves list and
    // filters alone and loads nothing.
    void OnAcceptSortFilter(const SortFilter::SortFilterDataPtr& data, bool unchanged) {
        if (unchanged || !data) {
            return;
        }
        currentFilters.clear();
        // Kept so that the next opening of the popup starts from the accepted choice.
        sortData = data;
        const QList<ArticleFilterType>& order = ArticleFilters::Order();
        for (const SortFilter::FilterDataPtr& filter : data->Filters()) {
            // The range check guards the lookup: with five entries in Order(), SubKey 4 picks the
            // last one, while -1 and 5 are skipped.
            if (filter && filter->Active && filter->SubKey >= 0 && filter->SubKey < order.size()) {
                currentFilters.append(order[filter->SubKey]);
            }
        }
        ListView().HighlightFilter(!currentFilters.isEmpty());
        Refresh();
        QStringList names;
        for (const ArticleFilterType filter : currentFilters) {
            names.append(EnumName(filter));
        }
        AnalyticsManager::TrackEventMetadata("article.set_filter_options", {{"filter", names.join('/')}});
        AnalyticsManager::TrackEvent("article.set_filter_options");
    }

    // Reloads only when the text differs from the last search. Text that arrives before Initialize
    // is not stored either. Unlike Refresh, this path leaves the title as it is and does not run
    // AfterRefresh, as the filters have not changed.
    void OnSearch(const QString& text) {
        if (text == searchTerm || (text.isEmpty() && searchTerm.isEmpty()) || !pagedArticleScroll) {
            return;
        }
        searchTerm = text;
        BindPagedScroll(searchTerm);
        InitializeArticleScrollAsync();
    }

private:
    // Gives the pull event a handler that returns nothing; the reload's task is dropped.
    void RefreshNow() { Refresh(); }

    // Points the paged scroll at a new request made of the current filters and the given text. The
    // handler must come off the old paged data before Initialize sets up the new request, or late
    // updates of the old data could still resize the list. InitializeArticleScrollAsync subscribes
    // to the new data.
    void BindPagedScroll(const QString& search) {
        if (const auto data = pagedArticleScroll->GetPagedData()) {
            data->DataUpdated.Remove(this, &ArticleListScreen::DataUpdated);
        }
        const auto request = std::make_shared<ArticleService::ArticleTypeFindRequest>(
            ArticleFilters::TypeLabels(currentFilters), search, false);
        pagedArticleScroll->Initialize({this,
                                        [](std::shared_ptr<PagedRequest> page) {
                                            return ArticleManager::Instance()->FetchArticlesAsync(page);
                                        }},
                                       request, ListView().GetScrollView());
    }

    // Loads the first page and fills the scroll view from it. Cancelling before renewing is what
    // makes the newest load win: if a search for "a" is still loading when "ab" starts, the token
    // of "a" is cancelled, and its continuation returns below without touching the list.
    Task<> InitializeArticleScrollAsync() {
        cancellationTokenSource.Cancel();
        const CancellationToken token = cancellationTokenSource.Renew();
        ListView().ShowLoadingScreen();
        const auto data = pagedArticleScroll->GetPagedData();
        if (!data) {
            co_return;
        }
        // Subscribed before the first request, so that an update raised while it loads is heard as
        // well.
        data->DataUpdated.Add(this, &ArticleListScreen::DataUpdated);
        co_await data->GetData(0, token);
        // A replaced load also leaves the loading screen up, because the newer load is still using
        // it and hides it when done.
        if (token.IsCancelled()) {
            co_return;
        }
        // A negative count is treated as zero, so it shows the no-results text and never reaches
        // the scroll view.
        const int count = std::max(0, pagedArticleScroll->GetCurrentDataCount());
        ListView().SetNoResultsTextActive(count == 0);
        const Ref<AutoScrollView> scroll = ListView().GetScrollView();
        scroll->Clear();
        scroll->Init(count, AutoScrollView::NoStartPosition, false);
        ListView().HideLoadingScreen();
    }

    // Grows or shrinks the scroll view as pages arrive. With 20 items shown and 40 now loaded it
    // calls Init with 40; with equal counts it leaves the view untouched. The success flag is
    // ignored because the count alone decides.
    void DataUpdated(bool /*success*/) {
        const Ref<AutoScrollView> scroll = ListView().GetScrollView();
        const int count = std::max(0, pagedArticleScroll->GetCurrentDataCount());
        if (scroll->ItemCount() != count) {
            scroll->Init(count, AutoScrollView::NoStartPosition, true);
        }
    }

    void HandleCellAdded(const Ref<TCell>& cell, const ArticleModelPtr& model, int /*index*/) {
        if (cell) {
            OnCellAdded(cell, model);
        }
    }

    void HandleCellRemoved(const Ref<TCell>& cell, int /*index*/) {
        if (cell) {
            OnCellRemoved(cell);
        }
    }

    std::unique_ptr<ArticleScroll> pagedArticleScroll;
    SortFilter::SortFilterDataPtr sortData = std::make_shared<SortFilter::SortFilterData>();
    QList<ArticleFilterType> currentFilters;
    QString searchTerm;
    CancellationSource cancellationTokenSource;
};

} // namespace Vexlin::Articles
