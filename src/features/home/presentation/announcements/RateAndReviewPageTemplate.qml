import QtQuick
import QtQuick.Layouts
import Vexlin

// A page of the older rate-the-app prompt: the question with a yes and a no, and its back or exit button.
Item {
    id: page

    readonly property alias controller: logic

    RateAndReviewPageStandard {
        id: logic

        text: message
        backButton: back
        exitButton: exit
        acceptButton: yes
        cancelButton: no
    }

    IconButton { id: exit; objectName: "RateExit"; anchors.right: parent.right; anchors.top: parent.top; term: "Common/Close"; icon: Icons.close; visible: false }
    IconButton { id: back; objectName: "RateBack"; anchors.left: parent.left; anchors.top: parent.top; term: "Common/Back"; icon: Icons.back; visible: false }
    VStack {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.padding }
        spacing: Theme.gapLarge

        Label { id: message; objectName: "RateText"; centered: true; textStyle: Theme.heading; Layout.fillWidth: true; Layout.leftMargin: Theme.touchTarget; Layout.rightMargin: Theme.touchTarget }
        HStack {
            Layout.fillWidth: true
            spacing: Theme.gap

            SecondaryButton { id: no; objectName: "RateNo"; text: " "; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            PrimaryButton { id: yes; objectName: "RateYes"; text: " "; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
