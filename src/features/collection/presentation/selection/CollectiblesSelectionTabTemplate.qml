import QtQuick
import Vexlin

// The card tab of a selection popup: the card picker without its own bar, since the popup counts and
// accepts for every tab.
Item {
    anchors.fill: parent

    CollectiblesSelectionTabController { itemsSelectionController: picker.controller }
    CollectiblesSelectionTemplate { id: picker; objectName: "CardsTab"; anchors.fill: parent; showsBar: false }
}
