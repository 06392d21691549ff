import QtQuick
import Vexlin

Canvas {
    objectName: "Canvas"

    Item {
        objectName: "Screen"
        anchors.fill: parent

        LayoutPanel {}
        TitleLabel { anchors.centerIn: parent; text: "Sets screen" }
    }
}
