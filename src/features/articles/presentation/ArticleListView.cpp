/*
 * Joins the authored controls of the article list to its events and offers setters for what the
 * screen wants shown. Input flows outwards through the Raise methods, state flows inwards through
 * the setters, and the view decides nothing about articles itself.
 */
#include "features/articles/presentation/ArticleListView.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/widgets/buttons/HighlightToggle.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Articles {

void ArticleListView::Awake() {
    // Hidden from the start, so that an empty list is not announced before a load has finished.
    noResultsFoundText->SetActive(false);
}

// Subscriptions last only while the view is enabled. Each one added here needs its counterpart in
// OnDisable, including the same check for the optional mark-all button.
void ArticleListView::OnEnable() {
    sortFilterButton->Clicked.Add(this, &ArticleListView::RaiseSortFilter);
    if (markAllAsReadButton) {
        markAllAsReadButton->Clicked.Add(this, &ArticleListView::RaiseMarkAllAsRead);
    }
    searchbar->OnValueSet.Add(this, &ArticleListView::RaiseSearch);
    pullRefreshPanel->OnRefresh.Add(this, &ArticleListView::RaisePullRefresh);
}

void ArticleListView::OnDisable() {
    sortFilterButton->Clicked.Remove(this, &ArticleListView::RaiseSortFilter);
    if (markAllAsReadButton) {
        markAllAsReadButton->Clicked.Remove(this, &ArticleListView::RaiseMarkAllAsRead);
    }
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
    markAllAsReadRoot.SetActive(active);
}

} // namespace Vexlin::Articles
