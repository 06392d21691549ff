import QtQuick
import Vexlin

// The avatar picker of the customization tray: the user's avatars and those still to collect, in a grid under a
// search bar. A tap opens the avatar's detail, where it is chosen.
Item {
    id: picker
    objectName: "AvatarEditSelection"

    readonly property alias controller: controller

    AvatarEditPageSelectionList {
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
        view.objectName: "AvatarGrid"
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
