import QtQuick
import Vexlin

// The controls over a video: one round button in the middle, a thin progress line along the bottom and a
// note when the video cannot be shown. They fade out while the video plays and come back at a touch.
Item {
    id: overlay

    property alias videoPanel: controls.videoPanel
    readonly property alias controls: controls

    VideoPanelControls {
        id: controls

        content: group
        playButton: play
        pauseButton: pause
        replayButton: replay
        progressScrollbar: progress
        loadingErrorMark: loadingError
        playbackErrorMark: playbackError
    }

    Item {
        id: panel

        anchors.fill: parent

        CanvasGroup { id: group }

        Rectangle {
            anchors.fill: parent
            color: Theme.alpha(Theme.sunken, Theme.scrimOpacity)
        }

        IconButton { id: play; objectName: "Play"; anchors.centerIn: parent; filled: true; icon: Icons.play; term: "Video/PLAY" }
        IconButton { id: pause; objectName: "Pause"; anchors.centerIn: parent; filled: true; icon: Icons.pause; term: "Video/PAUSE" }
        IconButton { id: replay; objectName: "Replay"; anchors.centerIn: parent; filled: true; icon: Icons.refresh; term: "Video/REPLAY" }

        Scrollbar {
            id: progress

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: Theme.gapSmall
            interactable: false

            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.track }
            Rectangle {
                x: progress.handleStart
                width: progress.handleLength
                height: parent.height
                radius: height / 2
                color: Theme.accent
            }
        }

        IconLabel {
            id: loadingError

            objectName: "LoadingError"
            anchors { horizontalCenter: parent.horizontalCenter; top: play.bottom; topMargin: Theme.gap }
            icon: Icons.error
            iconColor: Theme.danger
            term: "Video/LOADING_FAILED"
        }
        IconLabel {
            id: playbackError

            objectName: "PlaybackError"
            anchors { horizontalCenter: parent.horizontalCenter; top: play.bottom; topMargin: Theme.gap }
            icon: Icons.warning
            iconColor: Theme.warning
            term: "Video/PLAYBACK_FAILED"
        }
    }
}
