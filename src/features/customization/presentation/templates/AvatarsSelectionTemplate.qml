import QtQuick
import Vexlin

// The avatar picker: a search bar over a grid of avatars, with a spinner while the avatars load and a note
// when a search finds none.
Item {
    id: picker
    objectName: "AvatarsSelection"

    readonly property alias controller: controller

    AvatarsSelectionController {
        id: controller
        loadingScreen: loading
        scrollView: grid.view
        sortFilterView: bar.controller
        noItemsMark: nothing
    }
    LoadingScreenController { id: loading; loadScreenArea: grid }
    SortFilterBarTemplate {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }
    AutoGridTemplate {
        id: grid
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        view.centerContent: true
        // Each avatar's buttons hang half under it, into the room left between the rows.
        view.spacing: Qt.vector2d(Theme.gap, Theme.gap + Theme.touchTarget / 2)
        view.cellTemplate: AutoScrollCell {
            width: 320
            height: 320
            attach: slot
            Item { id: slot; anchors.fill: parent }
        }
    }
    Item {
        id: nothing
        objectName: "NoAvatars"
        anchors.fill: grid
        visible: false
        EmptyState { term: "Customization/NO_AVATARS"; icon: Icons.avatar }
    }
}
