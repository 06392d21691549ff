import QtQuick
import Vexlin

// Back while there is a screen behind this one, home otherwise, in one place.
Item {
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    HistoryNavigator { backButton: back; homeButton: home }
    IconButton { id: back; anchors.fill: parent; icon: Icons.back; term: "Common/Back" }
    IconButton { id: home; anchors.fill: parent; icon: Icons.home; term: "NavBar/HOME" }
}
