import QtQuick
import Vexlin

// How far something has come, from 0 to 1. Code sets the fill amount of `fill`.
Rectangle {
    id: bar

    property alias value: amount.fillAmount
    property alias fillColor: amount.color
    readonly property alias fill: amount

    implicitWidth: 600
    implicitHeight: 20
    radius: height / 2
    color: Theme.track

    Accessible.role: Accessible.ProgressBar

    // It only holds the amount and the colour: a cut image would end square.
    Image { id: amount; fillAmount: 0; color: Theme.accent }
    Rectangle {
        width: bar.value > 0 ? Math.max(height, bar.width * Math.min(bar.value, 1)) : 0
        height: bar.height
        radius: bar.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: bar.fillColor }
            GradientStop { position: 1; color: Qt.lighter(bar.fillColor, 1.25) }
        }
    }
}
