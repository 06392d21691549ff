import QtQuick
import Vexlin

// The journey's comment feed.
Canvas {
    objectName: "CampaignFeedCanvas"

    LayoutPanel {}
    Backdrop {}
    Item {
        objectName: "Scripts"
        anchors.fill: parent

        CampaignFeedController { feedController: feed.controller }
        RegularFeedTemplate {
            id: feed

            objectName: "CampaignFeed"
            anchors { fill: parent; margins: Theme.margin }
            feedType: 3
        }
    }
}
