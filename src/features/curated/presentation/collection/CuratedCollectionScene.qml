import QtQuick
import QtQuick.Layouts
import Vexlin

// One curated collection: its header over its cards, which are searched, sorted and shown as rows, a grid or
// small icons.
Canvas {
    id: sheet

    objectName: "CollectionCanvas"

    LayoutPanel {}
    Backdrop {}

    CuratedCollectionController {
        canvas: sheet
        collectionDetailsView: header.controller
        collectiblesController: cards.controller
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap

        CuratedCollectionDetailsTemplate { id: header; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }
        FilteredPagedRemovableCollectiblesTemplate { id: cards; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
