import QtQuick
import Vexlin

// The cards picked so far in a selection: rows or a grid, each card with its button to take it out again.
Item {
    id: preview

    readonly property alias controller: controller

    CollectiblesSelectionPreviewController { id: controller; previewCollectiblesController: cards.controller }
    PagedRemovableCollectiblesTemplate { id: cards; objectName: "PickedCards"; anchors.fill: parent }
}
