import QtQuick
import Vexlin

Scene {
    Canvas {
        objectName: "Canvas"

        Item {
            objectName: "Screen"
            anchors.fill: parent

            LayoutPanel {}
            TabProbe { label: "Hosted" }
        }
    }
    SpaceObject { objectName: "SceneCamera"; Camera { depth: 1 } }
    SpaceObject {
        objectName: "Stage"

        SpaceObject { objectName: "Near"; Camera { depth: 1; fieldOfView: 30 } }
        SpaceObject { objectName: "Far"; Camera { depth: 3 } }
    }
}
