import QtQuick
import Vexlin

// The button that shows an online status and opens the choice of it. Its icon takes the colour of the status it
// stands for, as the status dot does, so that the statuses differ at a glance. Where it cannot be pressed, as on
// another collector's page, it only tells the status: no chooser's arrow, and its words stay legible.
SecondaryButton {
    id: control

    readonly property string statusIcon: String(leadingIcon.source)

    compact: true
    icon: Icons.statusOnline
    trailingIcon: interactable ? Icons.dropDown : ""
    disabledColor: Theme.control
    label.color: interactable ? ink : Theme.textSecondary
    leadingIcon.tint: statusIcon === String(Icons.statusOnline) ? Theme.success
                    : statusIcon === String(Icons.statusAway) ? Theme.warning
                    : statusIcon === String(Icons.statusFollowingOnly) ? Theme.accent
                    : Theme.textMuted
}
