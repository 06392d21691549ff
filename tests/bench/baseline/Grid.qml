import QtQuick

// A bare grid of card pictures, three to a row as the app's collection has them, each picture loaded off the
// main thread.
GridView {
    id: grid

    required property int count
    required property var pictures

    readonly property real cardRatio: 1.39

    cellWidth: width / 3
    cellHeight: cellWidth * cardRatio
    model: count
    cacheBuffer: cellHeight * 2
    boundsBehavior: Flickable.StopAtBounds

    Rectangle {
        z: -1
        anchors.fill: parent
        color: "black"
    }

    delegate: Image {
        required property int index

        width: grid.cellWidth
        height: grid.cellHeight
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(width, height)
        source: grid.pictures[index % grid.pictures.length]
    }
}
