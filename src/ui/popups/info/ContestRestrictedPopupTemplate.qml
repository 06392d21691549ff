import QtQuick
import QtQuick.Layouts
import Vexlin

// Warns before a restricted contest, and can be silenced for good.
Item {
    objectName: "ContestRestrictedPopup"
    anchors.fill: parent
    visible: false

    ContestRestrictedPopup { cancelButton: cancel; acceptButton: accept; muteToggle: mute }

    Scrim {}
    DialogPanel {
        spacing: Theme.gapLarge

        IconTile { icon: Icons.warning; color: Theme.warning; size: 160; round: true; Layout.alignment: Qt.AlignHCenter }
        TitleLabel { term: "Contests/RESTRICTED_TITLE"; centered: true; Layout.fillWidth: true }
        Label { term: "Contests/RESTRICTED_BODY"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        CheckBox { id: mute; objectName: "Mute"; term: "Contests/RESTRICTED_MUTE"; Layout.fillWidth: true }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton {
                id: cancel

                objectName: "Cancel"
                term: "Common/Cancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                BackButtonTrigger {}
            }
            PrimaryButton { id: accept; objectName: "Accept"; term: "Common/Continue"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
