import QtQuick
import Vexlin

Item {
    width: 400
    height: 560
    ItemProbeController { viewRoot: content; loadingRoot: spinner }
    Item { id: content; anchors.fill: parent }
    Item { id: spinner; objectName: "Spinner"; visible: false }
}
