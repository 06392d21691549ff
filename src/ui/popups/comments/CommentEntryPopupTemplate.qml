import QtQuick
import QtQuick.Layouts
import Vexlin

// Asks for a comment, with the characters left under the box.
Item {
    objectName: "CommentEntryPopup"
    anchors.fill: parent
    visible: false

    CommentEntryPopup {
        mainPopupPanelRT: panel
        titleText: heading
        messageInputField: box
        characterLimitText: counter
        cancelButton: cancel
        submitButton: submit
        submitText: submit.label
    }

    Scrim {}
    DialogPanel {
        id: panel

        spacing: Theme.gap

        TitleLabel { id: heading; objectName: "Title"; centered: true; Layout.fillWidth: true }
        InputBox {
            id: box

            objectName: "Comment"
            multiLine: true
            placeholderTerm: "Social/COMMENT_PLACEHOLDER"
            Layout.fillWidth: true
        }
        CaptionLabel {
            id: counter

            objectName: "CharactersLeft"
            color: Theme.textMuted
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
        }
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
            PrimaryButton {
                id: submit

                objectName: "Post"
                term: "Social/Post"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
