import QtQuick
import QtQuick.Layouts
import Vexlin

// A user's collection: the main modes as header toggles over the collection grid.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        UserCollectionController {
            // What is new in the collection, where the edition offers it.
            guide: "CollectionImprovementsGuide"
            canvas: sheet
            collectionController: binder.controller
            collectionModeToggleBlock: modes.controller
        }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        CollectionModeBlockTemplate { id: modes; objectName: "CollectionModes"; Layout.fillWidth: true }
        CollectionGridTemplate { id: binder; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
