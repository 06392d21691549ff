import QtQuick
import QtQuick.Layouts
import Vexlin

// The generic popup: a title, a message and up to two answers. A passive one is tapped anywhere to close.
Button {
    id: popup

    property alias heading: heading
    property alias body: body
    property alias confirm: confirm
    property alias cancel: cancel
    // A picture over the title, for popups of one topic.
    property url icon
    property color iconColor: Theme.accent

    objectName: "GenericPopup"
    anchors.fill: parent
    visible: false

    PopupPanel {
        id: panelLogic

        title: heading
        message: body
        confirmText: confirm ? confirm.label : null
        cancelText: cancel ? cancel.label : null
        confirmButton: confirm
        cancelButton: cancel
        confirmBackButtonTrigger: confirmBack
        cancelBackButtonTrigger: cancelBack
        fullscreenDismissButton: popup
    }

    Scrim {}
    DialogPanel {
        id: panel

        spacing: Theme.gapLarge

        IconTile {
            visible: popup.icon != ""
            icon: popup.icon
            color: popup.iconColor
            size: 160
            round: true
            Layout.alignment: Qt.AlignHCenter
        }
        TitleLabel { id: heading; objectName: "Title"; centered: true; Layout.fillWidth: true }
        Label {
            id: body
            objectName: "Message"
            centered: true
            color: Theme.textSecondary
            Layout.fillWidth: true

            LinkOpener {}
        }
        HStack {
            // A passive popup has no answers.
            visible: !panelLogic.passive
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
