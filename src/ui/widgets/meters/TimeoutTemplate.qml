import QtQuick
import Vexlin

// The time left until a moment, in words or clock digits; the timed-out text once it has passed.
HStack {
    id: timeout

    readonly property alias controller: controller
    readonly property alias label: time

    spacing: Theme.gapSmall

    Icon { source: Icons.timer; size: Theme.iconSmall; tint: time.color }
    Label {
        id: time
        textStyle: Theme.captionStrong
        color: Theme.textSecondary
        singleLine: true

        TimeoutView { id: controller; timeoutText: time }
    }
}
