import QtQuick
import QtQuick.Layouts
import Vexlin

// A page of an announcement card with a yes and a no, and its exit or back button in the corner.
Item {
    id: page

    readonly property alias controller: logic

    // As tall as its words, so that the card around it is.
    implicitHeight: column.y + column.implicitHeight + Theme.padding

    AnnouncementChoicePage {
        id: logic

        title: heading
        body: message
        typeButtons: [exit, back]
        acceptButton: yes
        acceptText: yes.label
        cancelButton: no
        cancelText: no.label
    }

    IconButton { id: exit; objectName: "AnnouncementExit"; anchors.right: parent.right; anchors.top: parent.top; term: "Common/Close"; icon: Icons.close; visible: false }
    IconButton { id: back; objectName: "AnnouncementBack"; anchors.left: parent.left; anchors.top: parent.top; term: "Common/Back"; icon: Icons.back; visible: false }
    VStack {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding; topMargin: Theme.touchTarget + Theme.gap }
        spacing: Theme.gap

        HeadingLabel { id: heading; centered: true; Layout.fillWidth: true }
        Label { id: message; objectName: "AnnouncementBody"; centered: true; textStyle: Theme.heading; Layout.fillWidth: true }
        HStack {
            Layout.fillWidth: true
            spacing: Theme.gap

            SecondaryButton { id: no; objectName: "AnnouncementNo"; text: " "; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            PrimaryButton { id: yes; objectName: "AnnouncementYes"; text: " "; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
