import QtQuick
import Vexlin

// An input box under its title. While `errorLabel` shows a text, the box turns red. Code holds `field` and
// `errorLabel`.
VStack {
    id: control

    default property alias items: box.items
    property alias term: title.term
    property alias placeholderTerm: box.placeholderTerm
    property alias hintTerm: note.term
    property alias error: problem.text
    property alias icon: box.icon
    property alias text: box.text
    property alias contentType: box.contentType
    property alias characterLimit: box.characterLimit
    property alias multiLine: box.multiLine
    readonly property alias field: box
    readonly property alias label: title
    readonly property alias errorLabel: problem

    spacing: 16
    data: [
        CaptionLabel { id: title; textStyle: Theme.captionStrong; visible: text !== "" },
        InputBox {
            id: box
            invalid: problem.visible && problem.text !== ""
            Accessible.name: title.text || placeholderLabel.text
            Accessible.description: problem.text || note.text
        },
        CaptionLabel { id: problem; color: Theme.danger; visible: text !== "" },
        CaptionLabel { id: note; color: Theme.textMuted; visible: text !== "" && !box.invalid }
    ]
}
