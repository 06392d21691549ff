import QtQuick
import Vexlin

Scene {
    Item {
        id: first
        objectName: "First"
        Witness { label: "common" }
    }
    Item {
        objectName: "Second"
        Item { objectName: "Follower"; width: first.width }
    }
}
