import QtQuick
import QtQuick.Layouts
import Vexlin

// One of the latest cards, as a live card; a tap opens it among the others shown.
Item {
    implicitWidth: 180
    implicitHeight: 252
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop

    RecentlyCollectedSpotlightItem { parent: place }
    Item { id: place; objectName: "RecentlyCollectedCard"; anchors.fill: parent }
}
