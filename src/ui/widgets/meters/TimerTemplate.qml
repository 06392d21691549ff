import QtQuick
import Vexlin

// A countdown, such as "Ends in 1:30", that turns to the warning colour in its last minutes.
HStack {
    id: timer

    readonly property alias controller: controller
    readonly property alias label: time

    spacing: Theme.gapSmall

    Icon { source: Icons.timer; size: Theme.iconSmall; tint: time.color }
    Label {
        id: time
        textStyle: Theme.captionStrong
        color: Theme.textSecondary
        singleLine: true

        TimerView {
            id: controller
            timeRemaining: time
            allowColorsControl: true
            endingSoonTimeInSeconds: 300
            defaultColor: Theme.textSecondary
            endingSoonColor: Theme.warning
        }
    }
}
