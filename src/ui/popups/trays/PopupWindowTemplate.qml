import QtQuick
import QtQuick.Layouts
import Vexlin

// A window of a title, a message and any number of buttons, all given by a record.
Button {
    id: window

    objectName: "PopupWindow"
    anchors.fill: parent
    visible: false
    transition: Selectable.None

    PopupWindow {
        titleRoot: heading
        titleText: heading
        messageRoot: body
        messageText: body
        fullScreenButton: window
        buttonRoot: row
        buttonTemplates: [standard, muted]
    }

    Component {
        id: standard

        PrimaryButton {
            Layout.fillWidth: true
            BackButtonTrigger { answersBack: false; enabled: false }
        }
    }
    Component {
        id: muted

        SecondaryButton {
            Layout.fillWidth: true
            BackButtonTrigger { answersBack: false; enabled: false }
        }
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gapLarge

        TitleLabel { id: heading; objectName: "Title"; centered: true; Layout.fillWidth: true }
        Label { id: body; objectName: "Message"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        HStack { id: row; objectName: "Buttons"; spacing: Theme.gap; Layout.fillWidth: true }
    }
}
