import QtQuick
import Vexlin

Item {
    ProbeController { viewRoot: content; loadingRoot: spinner }
    Item { id: content; anchors.fill: parent }
    Item { id: spinner; objectName: "Spinner"; visible: false }
}
