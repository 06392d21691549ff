import QtQuick
import QtQuick.Layouts
import Vexlin

// The consent popup. Its texts, buttons and groups all come from the consent service, and are plain text.
Item {
    objectName: "PrivacyPopup"
    anchors.fill: parent
    visible: false

    PrivacyPopup {
        exitButton: exit
        headerText: header
        bodyText: body
        acceptAllButton: allowAll
        rejectAllButton: rejectAll
        groupText: groupsTitle
        groupRoot: groups
        groupTemplate: PrivacyGroupToggleTemplate {}
        confirmChoicesButton: confirm
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TitleLabel { id: header; objectName: "Header"; richText: false; Layout.fillWidth: true }
            IconButton { id: exit; objectName: "Exit"; icon: Icons.close; term: "Design/CLOSE" }
        }
        ScrollRect {
            id: scroller

            clip: true
            Layout.fillWidth: true

            LayoutElement { preferredHeight: Math.min(content.implicitHeight, 1150) }
            VStack {
                id: content

                width: scroller.width
                spacing: Theme.gap

                Label { id: body; objectName: "Body"; richText: false; color: Theme.textSecondary }
                HeadingLabel { id: groupsTitle; objectName: "GroupsTitle"; richText: false }
                VStack { id: groups; objectName: "Groups"; spacing: Theme.gap }
            }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            ComplexButton {
                id: rejectAll

                objectName: "RejectAll"
                label: rejectLabel
                implicitHeight: Theme.buttonHeight
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Plate { radius: Theme.radius; color: Theme.control }
                PressTint { anchors.fill: parent; pressed: rejectAll.pressed; radius: Theme.radius }
                Label { id: rejectLabel; anchors.centerIn: parent; textStyle: Theme.button; richText: false; singleLine: true }
            }
            ComplexButton {
                id: allowAll

                objectName: "AllowAll"
                label: allowLabel
                implicitHeight: Theme.buttonHeight
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                Plate { radius: Theme.radius; color: Theme.control }
                PressTint { anchors.fill: parent; pressed: allowAll.pressed; radius: Theme.radius }
                Label { id: allowLabel; anchors.centerIn: parent; textStyle: Theme.button; richText: false; singleLine: true }
            }
        }
        ComplexButton {
            id: confirm

            objectName: "Confirm"
            label: confirmLabel
            implicitHeight: Theme.buttonHeight
            Layout.fillWidth: true

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.accent }
            PressTint { anchors.fill: parent; pressed: confirm.pressed; radius: Theme.radius }
            Label { id: confirmLabel; anchors.centerIn: parent; textStyle: Theme.button; color: Theme.textOnAccent; richText: false; singleLine: true }
        }
    }
}
