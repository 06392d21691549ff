import QtQuick
import QtQuick.Layouts
import Vexlin

// A mail item: its title, date and message, the places it links to, and a button that claims or deletes it.
Button {
    id: popup

    objectName: "MailItemPopup"
    anchors.fill: parent
    visible: false
    transition: Selectable.None

    MailItemPopup {
        title: heading
        message: body
        dateText: date
        confirmText: confirm ? confirm.label : null
        cancelText: cancel ? cancel.label : null
        confirmButton: confirm
        cancelButton: cancel
        confirmBackButtonTrigger: confirmBack
        cancelBackButtonTrigger: cancelBack
        fullscreenDismissButton: popup
        deepLinkButtonPanel: links.controller
        claimVisualsObject: claimMark
        deleteVisualsObject: deleteMark
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        Item {
            implicitHeight: 160
            Layout.fillWidth: true

            IconTile { id: claimMark; anchors.centerIn: parent; icon: Icons.gift; color: Theme.gold; size: 160; round: true }
            // A message to read: deleting it is only offered, so the mark is the letter, not the bin.
            IconTile { id: deleteMark; anchors.centerIn: parent; icon: Icons.mailOpen; color: Theme.accent; size: 160; round: true; visible: false }
        }
        TitleLabel { id: heading; objectName: "Title"; centered: true; Layout.fillWidth: true }
        CaptionLabel { id: date; objectName: "Date"; centered: true; color: Theme.textMuted; Layout.fillWidth: true }
        Label { id: body; objectName: "Message"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true; LinkOpener {} }
        // Where the mail invites the user to go; shown only when it names somewhere.
        DeepLinkButtonPanelTemplate { id: links; objectName: "Links"; visible: false; Layout.fillWidth: true }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton {
                id: cancel

                objectName: "Cancel"
                term: "Common/Cancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                BackButtonTrigger { id: cancelBack }
            }
            PrimaryButton {
                id: confirm

                objectName: "Confirm"
                term: "Common/Ok"
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                BackButtonTrigger { id: confirmBack }
            }
        }
    }
}
