import QtQuick
import QtQuick.Layouts
import Vexlin

// The lineup editor: the lineup on top with the swaps left, clear-all and confirm, and below it the cards that
// fit the slot being filled, by position.
Canvas {
    id: screen

    objectName: "LineupEditorCanvas"

    LayoutPanel {}
    Backdrop {}

    ContestLineupEditorController {
        canvas: screen
        contestLineupEditorView: editorView
        contestCardSelectionController: picker
    }
    ContestLineupEditorView {
        id: editorView

        contestLineupSlotsView: lineup.view
        confirmButton: confirm
        clearButton: clearAll
        content: editorContent
        swapCountText: swaps
        loadingScreen: editorLoading
    }
    LoadingScreenController { id: editorLoading; loadScreenArea: editorArea }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        Item {
            id: editorArea

            Layout.fillWidth: true
            Layout.preferredHeight: editorContent.implicitHeight

            ColumnLayout {
                id: editorContent

                objectName: "LineupEditorContent"
                anchors { left: parent.left; right: parent.right }
                spacing: Theme.gapSmall

                ContestLineupSlotsTemplate { id: lineup; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }
                Label { id: swaps; objectName: "SwapsLeft"; color: Theme.textSecondary; Layout.fillWidth: true }
                HStack {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    SecondaryButton { id: clearAll; objectName: "ClearAll"; term: "Contests/CLEAR_ALL"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                    PrimaryButton { id: confirm; objectName: "ConfirmLineup"; term: "Common/Confirm"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                }
            }
        }
        Item {
            objectName: "LineupPicker"
            Layout.fillWidth: true
            Layout.fillHeight: true

            CollectionGridTemplate {
                id: cards

                anchors.fill: parent

                // It hides the grid while no slot is being filled.
                ContestCardSelectionController { id: picker; collectionController: cards.controller }
            }
        }
    }
}
