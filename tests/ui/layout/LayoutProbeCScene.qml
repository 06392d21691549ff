import QtQuick
import Vexlin

Canvas {
    objectName: "Canvas"

    Item {
        objectName: "Screen"
        anchors.fill: parent

        LayoutPanel {}
        TabProbe { label: "C" }
    }
}
