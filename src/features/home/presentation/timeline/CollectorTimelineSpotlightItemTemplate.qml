import QtQuick
import QtQuick.Layouts
import Vexlin

// The author of one of the timeline's first posts; a tap opens the timeline.
Item {
    implicitHeight: tile.implicitHeight
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop

    CollectorTimelineSpotlightItem { profileHeaderView: author.view; viewDetailsButton: tile }

    PanelButton {
        id: tile

        objectName: "TimelineSpotlightPost"
        anchors { left: parent.left; right: parent.right }
        padding: Theme.padding

        TradeProfileHeaderTemplate { id: author; avatarSize: Theme.iconHuge; Layout.fillWidth: true }
    }
}
