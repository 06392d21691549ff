import QtQuick
import Vexlin

// The button that shows an online status and opens the choice of it. Its icon takes the colour of the status it
// stands for, as the status dot does, so that the statuses differ at a glance, also where the button cannot be
// pressed.
SecondaryButton {
    id: control

    readonly property string statusIcon: String(leadingIcon.source)

    compact: true
    icon: Icons.statusOnline
    trailingIcon: Icons.dropDown
    leadingIcon.tint: statusIcon === String(Icons.statusOnline) ? Theme.success
                    : statusIcon === String(Icons.statusAway) ? Theme.warning
                    : statusIcon === String(Icons.statusFollowingOnly) ? Theme.accent
                    : Theme.textMuted
}
