import QtQuick
import QtQuick.Layouts
import Vexlin

// The card picker: the collection grid over the selection bar, and a page with the cards chosen so far
// that the bar slides to. Code drives it through `controller`.
Canvas {
    id: sheet

    objectName: "CollectiblesSelection"

    readonly property alias controller: controller
    // Off where the picker's host has its own count and buttons.
    property bool showsBar: true

    CollectiblesSelectionController {
        id: controller

        canvas: sheet
        collectionController: grid.controller
        typeDropdown: modes.controller
        selectionView: bar.controller
        previewController: preview.controller
        panelNavigator: pages
        editingPanel: editing
    }
    PrefabsNavigator {
        id: pages

        root: stack
        interactionBlocker: blocker
        containerTemplate: PrefabContainerTemplate {}
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        DropdownField { id: modes; objectName: "SelectionMode"; visible: false; Layout.preferredWidth: 480 }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: stack

                objectName: "SelectionPages"
                anchors.fill: parent

                Item {
                    id: editing

                    objectName: "EditingPanel"
                    anchors.fill: parent

                    CollectionGridTemplate { id: grid; anchors.fill: parent }
                }
            }
            // The preview page waits here until the bar asks for it.
            Item {
                objectName: "WaitingPages"
                visible: false

                Item {
                    objectName: "PreviewPanel"
                    width: stack.width
                    height: stack.height

                    CollectiblesSelectionPreviewTemplate { id: preview; anchors.fill: parent }
                }
            }
            Image { id: blocker; anchors.fill: parent; color: "transparent"; visible: false }
        }
        Item {
            visible: sheet.showsBar
            Layout.fillWidth: true
            Layout.preferredHeight: bar.implicitHeight

            CollectiblesSelectionBarTemplate { id: bar; objectName: "SelectionBar"; width: parent.width }
        }
    }
}
