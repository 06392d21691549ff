import QtQuick
import QtQuick.Layouts
import Vexlin

// The home screen: the user's header over a list that is pulled down to refresh.
Canvas {
    objectName: "HomeCanvas"

    HomeScreenController { refreshPanel: pull }
    Backdrop {}

    ScrollPage {
        id: list

        spacing: Theme.gapLarge

        ProfileHeaderTemplate { objectName: "ProfileHeader"; Layout.fillWidth: true }
        Notice { icon: Icons.refresh; term: "Home/PULL_TO_REFRESH"; Layout.fillWidth: true }
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gap }
        height: Theme.touchTarget

        PullRefreshPanel {
            id: pull

            scrollRect: list
            pullWindow: pullDepth
            meterRoot: meter
            meter: meter.fill
            activatedRoot: armed
        }
        Item { id: pullDepth; width: 1; height: 240; visible: false }
        ProgressBar { id: meter; anchors.centerIn: parent; width: 320; visible: false }
        Spinner { id: armed; anchors.centerIn: parent; size: Theme.iconLarge; visible: false }
    }
}
