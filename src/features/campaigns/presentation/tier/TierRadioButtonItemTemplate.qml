import QtQuick
import Vexlin

// A tier's button in the journey's row: its number, a lock, a tick or a glow.
DesignButton {
    id: button

    objectName: "TierButton"
    width: 175
    height: 175
    Accessible.name: number.text

    TierRadioButtonItem {
        tierButton: button
        buttonText: number
        hideTextOnCompleted: true
        allowNegativeCriteria: true
        lockIcon: lock
        completedIcon: tick
        inProgressGlow: glow
        buttonBackground: face
        activatedInProgressColor: Theme.accent
        negativeCriteriaColor: Theme.warning
        activatedAndLockedOrClaimedColor: Theme.accentSoft
        deactivatedInProgressColor: Theme.raised
        deactivatedAndLockedOrClaimedColor: Theme.control
        failedColor: Theme.danger
        textActivatedColor: Theme.textOnAccent
        textDeactivatedColor: Theme.textSecondary
        textNegativeCriteriaColor: Theme.textOnAccent
        textFailedColor: Theme.white
    }

    Glow { id: glow; anchors.centerIn: parent; size: 200; color: Theme.accent; visible: false }
    Image { id: face; anchors.centerIn: parent; width: 132; height: 132; radius: 66; color: Theme.control }
    Label { id: number; anchors.centerIn: parent; textStyle: Theme.heading; singleLine: true }
    Icon {
        id: lock

        anchors { right: face.right; bottom: face.bottom }
        source: Icons.lock
        size: Theme.iconSmall
        tint: Theme.textMuted
        visible: false
    }
    Icon { id: tick; anchors.centerIn: parent; source: Icons.check; size: Theme.iconLarge; tint: Theme.success; visible: false }
}
