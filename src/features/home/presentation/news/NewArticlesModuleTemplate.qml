import QtQuick
import QtQuick.Layouts
import Vexlin

// The home module of the latest articles, one panel each, under a heading whose button opens the list.
Item {
    id: module

    objectName: "NewArticlesModule"
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    NewArticlesModule {
        loadingScreen: loading
        content: column
        emptyRoot: empty
        articleTemplate: ArticlePanelTemplate { height: 300; Layout.fillWidth: true; Layout.preferredHeight: 300 }
        articleParent: panels
        viewAllButtons: [viewAll, viewAllBelow]
    }
    LoadingScreenController { id: loading; loadScreenArea: module }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gap

        SectionHeader {
            term: "Home/SPOTLIGHT_NEWS"
            Layout.fillWidth: true

            TextButton { id: viewAll; objectName: "ViewAllArticles"; compact: true; term: "Home/VIEW_ALL" }
        }
        VStack {
            id: panels

            Layout.fillWidth: true
            spacing: Theme.gap
        }
        Notice { id: empty; icon: Icons.news; term: "Home/SPOTLIGHT_NEWS_EMPTY"; Layout.fillWidth: true }
        SecondaryButton { id: viewAllBelow; term: "Home/VIEW_ALL"; Layout.fillWidth: true }
    }
}
