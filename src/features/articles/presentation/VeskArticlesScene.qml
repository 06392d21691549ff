import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's news as panels, newest first and twenty at a time: a search by title, filters by type and a
// pull to load again.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ArticlesScreen { view: listView }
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
        }
        LoadingScreenController { id: listLoading; loadScreenArea: page.scrollView }
        HighlightToggle { id: highlight; highlightObjectsOn: [page.filterDot] }
    }

    ArticleListPage { id: page; markAllShown: false; cellTemplate: ArticlePanelTemplate {} }
}
