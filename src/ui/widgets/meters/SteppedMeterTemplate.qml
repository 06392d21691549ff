import QtQuick
import Vexlin

// A meter cut into steps, such as the stages of a mission.
Item {
    id: meter

    property alias stepCount: controller.stepCount
    readonly property alias controller: controller

    implicitWidth: 600
    implicitHeight: 24

    SteppedMeter {
        id: controller
        spacing: Theme.gapSmall
        pipTemplate: Rectangle {
            id: pip
            radius: height / 2
            color: Theme.track

            SteppedMeterPip { meter: amount }
            Image { id: amount; fillAmount: 0; visible: false }
            Rectangle {
                width: pip.width * amount.fillAmount
                height: pip.height
                radius: pip.radius
                color: Theme.accent
            }
        }
    }
}
