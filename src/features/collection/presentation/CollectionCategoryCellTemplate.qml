import QtQuick
import Vexlin

// One category page of the collection: a recycled grid of its cards, and a line that says when it has none.
SnapScrollCell {
    id: page

    width: 1029
    height: 1500
    attach: page

    CollectionListController { collectionListView: listView; randomizeFlipSpeed: 0.3 }
    CollectionListView { id: listView; scrollView: grid; noCollectiblesText: empty.label }

    AutoScrollView {
        id: grid

        objectName: "CollectionGrid"
        anchors.fill: parent
        layout: AutoScrollView.VerticalGrid
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        buffer: Theme.gapHuge
        cellTemplate: CollectionCardCellTemplate {}
        permanentReleaseScrollbar: false

        // The cards' pictures draw before any card's marks, so that the marks of all the cards draw as one.
        Item { PictureLayer {} }
    }

    EmptyState { id: empty; objectName: "NoCards"; icon: Icons.searchOff; term: "Cards/No Cards"; anchors.centerIn: parent; visible: false }
}
