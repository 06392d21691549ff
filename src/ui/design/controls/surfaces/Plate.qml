import QtQuick
import Vexlin

// The rounded face of a panel, with a fine light edge. It fills its parent; code can colour it.
Image {
    id: plate

    property bool highlighted: false
    property color borderColor: highlighted ? Theme.accent : Theme.alpha(Theme.white, Theme.hairlineOpacity)

    anchors.fill: parent
    radius: Theme.radiusLarge
    color: highlighted ? Theme.accentSoft : Theme.surface

    FlatBox {
        anchors.fill: parent
        radius: Math.min(plate.radius, height / 2)
        color: "transparent"
        border.width: Theme.hairline
        border.color: plate.borderColor
    }
}
