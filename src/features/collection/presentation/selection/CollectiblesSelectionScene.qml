import QtQuick
import QtQuick.Layouts
import Vexlin

// The full-screen card picker. Its second layout leaves the tips out.
Canvas {
    id: screen

    objectName: "SelectionCanvas"

    LayoutPanel {}
    Backdrop {}

    CollectiblesSelectionSceneController {
        canvas: screen
        collectiblesSelectionController: regular.controller
        improvedCollectiblesSelectionController: improved.controller
        objectsToHideOnImprovedView: [hint]
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        Label { id: hint; objectName: "SelectionHint"; term: "Cards/SELECT_CARDS_HINT"; color: Theme.textSecondary; Layout.fillWidth: true }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CollectiblesSelectionTemplate { id: regular; objectName: "RegularSelection"; anchors.fill: parent }
            CollectiblesSelectionTemplate { id: improved; objectName: "ImprovedSelection"; anchors.fill: parent; visible: false }
        }
    }
}
