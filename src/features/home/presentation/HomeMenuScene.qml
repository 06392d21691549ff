import QtQuick
import QtQuick.Layouts
import Vexlin

// The home screen: the user's header over a list that is pulled down to refresh.
Canvas {
    objectName: "HomeCanvas"

    HomeScreenController { refreshPanel: pull }
    Backdrop {}

    ScrollRect {
        id: list

        anchors.fill: parent
        content: column

        PullRefreshPanel { id: pull; scrollRect: list }

        VStack {
            id: column

            width: list.width
            padding: Theme.margin
            spacing: Theme.gapLarge

            Item {
                implicitHeight: Theme.barHeight * pull.pull
                Layout.fillWidth: true
                visible: pull.pull > 0 || pull.refreshing
                Spinner { anchors.centerIn: parent; size: Theme.iconLarge; opacity: pull.refreshing ? 1 : pull.pull }
            }
            ProfileHeaderTemplate { objectName: "ProfileHeader"; Layout.fillWidth: true }
            Notice { icon: Icons.refresh; term: "Home/PULL_TO_REFRESH"; Layout.fillWidth: true }
        }
    }
}
