import QtQuick
import QtQuick.Layouts
import Vexlin

// One announcement on home, in the panel of its kind.
Item {
    // As tall as the panel of its kind that is placed in the card.
    implicitHeight: {
        let tallest = 0
        for (let index = 0; index < plate.children.length; ++index) {
            tallest = Math.max(tallest, plate.children[index].implicitHeight || 0)
        }
        return tallest
    }
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true

    AnnouncementSpotlightItem {
        rateAndReviewPanelTemplate: RateAndReviewPanelTemplate {}
        emailOptInPanelTemplate: EmailOptInPanelTemplate {}
        panelAttach: plate
    }
    Panel { id: plate; objectName: "Announcement"; anchors.fill: parent; highlighted: true }
}
