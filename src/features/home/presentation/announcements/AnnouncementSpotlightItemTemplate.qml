import QtQuick
import QtQuick.Layouts
import Vexlin

// One announcement on home, in the panel of its kind.
Item {
    implicitHeight: 940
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
