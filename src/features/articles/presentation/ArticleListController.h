#pragma once

#include "core/network/records/PagedRequest.h"
#include "engine/objects/Component.h"
#include "features/articles/presentation/ArticleListItem.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/sortfilter/SortFilterData.h"

namespace Vexlin {
class AutoScrollView;
class Button;
class HighlightToggle;
class LoadingScreenController;
class PullRefreshPanel;
class Searchbar;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Articles {

/// The face of the article list: search bar, pull panel, filter button and its highlight, title, the
/// no-results text and the mark-all control. While active it turns their input into its events.
class ArticleListView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnSortFilterEvent;
    Event<QString> OnSearch;
    Event<> OnPullRefresh;
    Event<> OnMarkAllAsRead;

    void ShowLoadingScreen();
    void HideLoadingScreen();
    void SetNoResultsTextActive(bool active);
    void HighlightFilter(bool highlight);
    void SetArticleListTitle(const QString& title);
    void SetMarkAllAsReadActive(bool active);
    Ref<AutoScrollView> GetScrollView() const { return scrollView.GetRef(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseSortFilter() { OnSortFilterEvent.Raise(); }
    void RaiseSearch(const QString& text) { OnSearch.Raise(text); }
    void RaisePullRefresh() { OnPullRefresh.Raise(); }
    void RaiseMarkAllAsRead() { OnMarkAllAsRead.Raise(); }

    AUTHORED_REQUIRED(Searchbar, searchbar);
    AUTHORED_REQUIRED(PullRefreshPanel, pullRefreshPanel);
    AUTHORED_REQUIRED(Button, sortFilterButton);
    AUTHORED_REQUIRED(HighlightToggle, filterHighlight);
    AUTHORED_REQUIRED(AutoScrollView, scrollView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(TextItem, articleTypeTitle);
    AUTHORED_REQUIRED(SceneObject, noResultsFoundText);
    AUTHORED_REQUIRED(SceneObject, markAllAsReadRoot);
    AUTHORED_REQUIRED(Button, markAllAsReadButton);
};

/// The user's articles newest first, twenty at a time as the list scrolls, filtered by type and searched by
/// title. Opened with a list of type filters, it starts with those.
class ArticleListController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using ArticleScroll = Lists::PagedAutoScroll<PagedRequest, ArticleModelPtr, ArticleListItem>;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    Task<> Refresh();
    Task<> MarkAllAsRead();
    const QList<ArticleFilterType>& CurrentFilters() const { return currentFilters; }

protected:
    void Awake() override;

private:
    void BindPagedScroll(const QString& search);
    Task<> InitializeArticleScrollAsync();
    void DataUpdated(bool success);
    void OnCellAdded(const Ref<ArticleListItem>& item, const ArticleModelPtr& model, int index);
    void OnCellRemoved(const Ref<ArticleListItem>& item, int index);
    void NavigateToNewsDetail(const ArticleInitializationDataPtr& initializationData);
    void OnSortFilter();
    void OnAcceptSortFilter(const SortFilter::SortFilterDataPtr& data, bool unchanged);
    void OnSearch(const QString& text);
    void RefreshNow() { Refresh(); }
    void MarkAllNow() { MarkAllAsRead(); }

    AUTHORED_REQUIRED(ArticleListView, view);

    std::unique_ptr<ArticleScroll> pagedArticleScroll;
    SortFilter::SortFilterDataPtr sortData = std::make_shared<SortFilter::SortFilterData>();
    QList<ArticleFilterType> currentFilters;
    QString searchTerm;
    CancellationSource cancellationTokenSource;
};

} // namespace Vexlin::Articles
