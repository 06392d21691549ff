import QtQuick
import Vexlin

// The journey's comment feed.
Canvas {
    objectName: "CampaignFeedCanvas"

    LayoutPanel {}
    Backdrop {}
    Item {
        id: scripts

        objectName: "Scripts"
        anchors.fill: parent

        CampaignFeedController { feedRoot: scripts }
    }
}
