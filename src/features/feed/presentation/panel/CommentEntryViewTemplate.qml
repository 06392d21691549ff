import QtQuick
import QtQuick.Layouts
import Vexlin

// A comment written in place: a title, the text with its limit, and post and cancel; post counts down while
// the user must wait.
Panel {
    id: entry

    readonly property alias controller: view

    padding: Theme.padding
    spacing: Theme.gap

    CommentEntryView {
        id: view

        cancelButton: cancel
        submitButton: submit
        submitText: submit.label
        messagePostInputField: field.field
        characterLimitText: limit
        titlePostInputField: title
    }

    HeadingLabel { id: title; objectName: "EntryTitle"; singleLine: true; Layout.fillWidth: true }
    TextField { id: field; objectName: "EntryText"; placeholderTerm: "Social/COMMENT_PLACEHOLDER"; multiLine: true; Layout.fillWidth: true }
    CaptionLabel { id: limit; color: Theme.textSecondary; Layout.fillWidth: true }
    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        TextButton { id: cancel; objectName: "EntryCancel"; term: "Common/Cancel"; Layout.fillWidth: true }
        PrimaryButton { id: submit; objectName: "EntrySubmit"; term: "Social/Post"; compact: true; Layout.fillWidth: true }
    }
}
