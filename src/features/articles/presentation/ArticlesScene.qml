import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's news, newest first and twenty at a time: a search by title, filters by type, a pull to load
// again, and marking everything read while something is unread.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ArticleListController { view: listView }
        ArticleListView {
            id: listView

            searchbar: page.searchbar
            pullRefreshPanel: page.pullRefreshPanel
            sortFilterButton: page.sortFilterButton
            filterHighlight: highlight
            scrollView: page.scrollView
            loadingScreen: listLoading
            articleTypeTitle: page.articleTypeTitle
            noResultsFoundText: page.noResultsFoundText
            markAllAsReadRoot: page.markAllAsReadButton
            markAllAsReadButton: page.markAllAsReadButton
        }
        LoadingScreenController { id: listLoading; loadScreenArea: page.scrollView }
        HighlightToggle { id: highlight; highlightObjectsOn: [page.filterDot] }
    }

    ArticleListPage { id: page; cellTemplate: ArticleListItemTemplate {} }
}
