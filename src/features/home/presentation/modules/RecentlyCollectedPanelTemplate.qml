import QtQuick
import QtQuick.Layouts
import Vexlin

// The home module of the newest cards, in a row that scrolls sideways; a tap opens a card among the others.
Item {
    id: module

    objectName: "RecentlyCollectedPanel"
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    RecentlyCollectedPanel {
        loadingScreen: loading
        content: column
        emptyRoot: empty
        attachRoot: cards
        cellTemplate: Item { objectName: "RecentlyCollectedPanelCard"; width: 180; height: 252; implicitWidth: 180; implicitHeight: 252 }
    }
    LoadingScreenController { id: loading; loadScreenArea: module }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gap

        SectionHeader { term: "Home/RECENTLY_COLLECTED_CARDS"; Layout.fillWidth: true }
        // As tall as a card while the row holds cards, and nothing while it is hidden.
        ScrollRect {
            Layout.fillWidth: true
            Layout.preferredHeight: cards.visible ? 252 : 0
            horizontal: true
            vertical: false

            HorizontalLayoutGroup { id: cards; spacing: Theme.gap; height: 252 }
        }
        Notice { id: empty; icon: Icons.collection; term: "Home/RECENTLY_COLLECTED_EMPTY"; Layout.fillWidth: true }
    }
}
