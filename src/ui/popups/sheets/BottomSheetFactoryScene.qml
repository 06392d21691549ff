import QtQuick
import QtQuick.Layouts
import Vexlin

// The content of a bottom sheet: a timer, lines of text, a text input, and a column and a row of buttons. The
// sheet's blocks fill the areas that they need; the others stay hidden.
Canvas {
    objectName: "Canvas"

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        BottomSheetBuilder {
            timerPrefab: timerArea
            simpleTextPrefab: textArea
            textInputPrefab: inputArea
            bottomSheetButtonsMediator: mediator
        }
        BottomSheetButtonsMediator { id: mediator; verticalButtonList: columnArea; horizontalButtonList: rowArea }

        ScrollPage {
            padding: Theme.margin
            // The tray around the sheet keeps the page's side margins already, in line with its title.
            column.leftPadding: 0
            column.rightPadding: 0
            spacing: Theme.gapLarge

            Item {
                id: timerArea

                objectName: "TimerArea"
                visible: false
                implicitHeight: timer.implicitHeight
                Layout.fillWidth: true

                TimerBottomSheetController { view: timerView }
                TimerBottomSheetView { id: timerView; timer: timer.controller }
                TimerTemplate { id: timer; anchors.horizontalCenter: parent.horizontalCenter }
            }
            VStack {
                id: textArea

                objectName: "TextArea"
                visible: false
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                SimpleTextBottomSheetController { view: textView }
                SimpleTextBottomSheetView {
                    id: textView

                    textParent: textArea
                    textfieldTemplates: [
                        TextStyleGroup { style: 0; textTemplate: HeadingLabel { Layout.fillWidth: true } },
                        TextStyleGroup { style: 1; textTemplate: Label { color: Theme.textSecondary; Layout.fillWidth: true } }
                    ]
                }
            }
            VStack {
                id: inputArea

                objectName: "InputArea"
                visible: false
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                TextInputBottomSheetController { view: inputView }
                TextInputBottomSheetView {
                    id: inputView

                    inputField: box
                    inputCharCountText: counter
                    inputCharCountTextRoot: counter
                }
                InputBox { id: box; objectName: "Notes"; multiLine: true; placeholderTerm: "ReportUser/ADDITIONAL_INFO"; Layout.fillWidth: true }
                CaptionLabel { id: counter; objectName: "CharactersLeft"; color: Theme.textMuted; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            }
            VStack {
                id: column

                objectName: "ButtonColumn"
                visible: false
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                ButtonListBottomSheetController { id: columnArea; view: columnView }
                ButtonListBottomSheetView {
                    id: columnView

                    buttonParent: column
                    buttonTemplates: [
                        ButtonStyleGroup { style: 0; buttonTemplate: SheetRowTemplate {} }
                    ]
                }
            }
            HStack {
                id: row

                objectName: "ButtonRow"
                visible: false
                spacing: Theme.gap
                Layout.fillWidth: true

                ButtonListBottomSheetController { id: rowArea; view: rowView }
                ButtonListBottomSheetView {
                    id: rowView

                    buttonParent: row
                    buttonTemplates: [
                        ButtonStyleGroup { style: 0; buttonTemplate: PrimaryButton { Layout.fillWidth: true; Layout.preferredWidth: 1 } },
                        ButtonStyleGroup { style: 1; buttonTemplate: SecondaryButton { Layout.fillWidth: true; Layout.preferredWidth: 1 } },
                        ButtonStyleGroup { style: 2; buttonTemplate: TextButton { Layout.fillWidth: true; Layout.preferredWidth: 1 } },
                        ButtonStyleGroup { style: 3; buttonTemplate: ClaimButton { Layout.fillWidth: true; Layout.preferredWidth: 1 } }
                    ]
                }
            }
        }
    }
}
