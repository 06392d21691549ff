import QtQuick
import Vexlin

// An article's header picture: the square one when it has one, else the wide one, else a plain band.
Item {
    id: root

    property real squareSize: 560
    readonly property alias controller: logic

    implicitWidth: 1029
    implicitHeight: square.visible ? squareSize : wide.visible ? width / 2 : 0

    ArticleHeader {
        id: logic
        noHeaderRoot: none
        legacyRoot: wide
        legacyFetcher: wideFetch
        headerRoot: square
        headerFetcher: squareFetch
    }
    Item { id: none; objectName: "NoHeader"; visible: false }
    RawImage {
        id: wide

        objectName: "ArticleHeader"
        anchors.fill: parent
        fit: RawImage.Cover
        radius: Theme.radius
        color: hasTexture ? Theme.white : Theme.control
        visible: false
        TextureFetchAsync { id: wideFetch; rawImage: wide }
    }
    RawImage {
        id: square

        objectName: "ArticleHeader"
        anchors.fill: parent
        fit: RawImage.Cover
        radius: Theme.radius
        color: hasTexture ? Theme.white : Theme.control
        visible: false
        TextureFetchAsync { id: squareFetch; rawImage: square }
    }
}
