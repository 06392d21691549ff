import QtQuick
import Vexlin

// The face of one celebration step: its content rises into the middle of the screen, with a hint that a
// tap moves on. `entrance` and `hold` are the steps a template plays around its own.
Item {
    id: panel

    default property alias content: column.data
    property alias column: column
    // Off for a step that moves on through a control of its own.
    property bool showsTapHint: true
    readonly property alias entrance: entranceStep
    readonly property alias hold: holdStep

    anchors.fill: parent

    SequenceActionAnimation { id: entranceStep; animator: motion; animationName: "Show" }
    SequenceAction { id: holdStep; waitOnComplete: true }
    Animator {
        id: motion

        AnimationClip { name: "Show"; target: column; duration: 0.35; opacity: [0, 1]; offsetY: [Theme.gapHuge, 0] }
    }

    VStack {
        id: column

        objectName: "StepContent"
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gapMedium
        opacity: 0
    }
    CaptionLabel {
        objectName: "TapHint"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.gapHuge }
        visible: panel.showsTapHint
        term: "Redemption/TAP_TO_CONTINUE"
        color: Theme.textSecondary
        centered: true
    }
}
