import QtQuick
import Vexlin

// The place of one card that a mission gives.
Item {
    objectName: "MissionRewardCard"
    implicitWidth: 150
    implicitHeight: 209

    Item { objectName: "CollectibleAttach"; anchors.fill: parent }
}
