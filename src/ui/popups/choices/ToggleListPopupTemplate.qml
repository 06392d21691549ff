import QtQuick
import QtQuick.Layouts
import Vexlin

// One list of options to switch on and off, with actions of its own below.
Item {
    objectName: "ToggleListPopup"
    anchors.fill: parent
    visible: false

    ToggleListPopup {
        toggleBlock: options
        cancelButton: cancel
        acceptButton: accept
        titleText: heading
        buttonTemplate: PopupButtonTemplate {}
        buttonsPanel: actions
        spacerPanel: spacer
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        TitleLabel { id: heading; objectName: "Title"; centered: true; Layout.fillWidth: true }
        // The ticks say what is on; no line repeats it.
        FilterBlockTemplate { id: options; summary: false; Layout.fillWidth: true }
        Divider { id: spacer }
        VStack { id: actions; objectName: "Actions"; spacing: Theme.gapSmall; Layout.fillWidth: true }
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
            PrimaryButton { id: accept; objectName: "Accept"; term: "Common/Ok"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
