#pragma once

#include "engine/objects/Component.h"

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
/// no-results text and, on a screen that has it, the
/// mark-all control. While active it turns their input into its events.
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
    AUTHORED_REF(SceneObject, markAllAsReadRoot);
    AUTHORED_REF(Button, markAllAsReadButton);
};

} // namespace Vexlin::Articles
