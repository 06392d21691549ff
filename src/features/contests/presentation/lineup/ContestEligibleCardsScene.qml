import QtQuick
import Vexlin

// The cards of the user's collection that a contest's lineup can use.
Canvas {
    id: screen

    objectName: "EligibleCardsCanvas"

    LayoutPanel {}
    Backdrop {}

    // Refreshing would take the grid back to its first page under the user's thumb.
    ContestEligibleCardsController { canvas: screen; collectionController: cards.controller; dataUpdateInterval: 0 }
    CollectionGridTemplate {
        id: cards

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
    }
}
