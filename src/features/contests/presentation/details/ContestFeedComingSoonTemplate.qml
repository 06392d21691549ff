import QtQuick
import QtQuick.Layouts
import Vexlin

// The window of a contest's feed button: the talk beside a contest is not open yet.
Panel {
    objectName: "ContestFeedComingSoon"
    width: 840
    implicitHeight: column.implicitHeight + 2 * Theme.padding

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
        spacing: Theme.gap

        IconTile { icon: Icons.chat; Layout.alignment: Qt.AlignHCenter }
        HeadingLabel { term: "Contests/FEED_COMING_SOON"; centered: true; Layout.fillWidth: true }
        Label { term: "Contests/MSG_FEED_COMING_SOON"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
    }
}
