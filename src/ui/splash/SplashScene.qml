import QtQuick
import Vexlin

// What shows while the app starts: a hand of foil cards that fans out as loading goes on.
// It lies under every other screen, so that sign-in and popups can open over it.
Canvas {
    id: splash

    objectName: "SplashCanvas"
    sortOrder: -100

    SplashScreenController {
        canvas: splash
        splashScreenImage: rays
        animator: animator
        loadingBar: loading
        downloadingBar: downloading
        dowloadPromptText: prompt
        downloadErrorText: failure
        downloadDarken: darken
        confirmationButton: confirm
        hyperlinkTemplate: "<" + Theme.accent + ">{0}</color>"
        gameObjectsToHideOnDownloading: [tagline]
        gameObjectsToShowOnMessage: [message]
    }
    Animator {
        id: animator

        property real progress

        AnimationClip {
            name: "In"; initial: true; duration: 0.9
            Keyframes { target: hand; opacity: [0, 1]; scale: [0.86, 1]; offsetY: [90, 0] }
            Keyframes { target: hand; property: "opening"; values: [0, 1]; times: [0.2, 1]; ease: Ease.BackOut }
            Keyframes { target: title; opacity: [0, 1]; offsetY: [40, 0]; times: [0.3, 1] }
        }
    }

    Backdrop {}
    RawImage {
        id: rays

        anchors.centerIn: hand
        width: 2200
        height: width
        color: Theme.alpha(Theme.accent, 0.5 + 0.3 * animator.progress)
        visible: false

        NumberAnimation on rotation { from: 0; to: 360; duration: 120000; loops: Animation.Infinite; running: rays.visible }
    }
    Item {
        anchors.centerIn: hand
        width: 1
        height: 1

        ParticleImage {
            rate: 14
            shape: Particles.Circle
            startLifetime: Qt.vector2d(3, 5)
            startSpeed: Qt.vector2d(120, 260)
            startSize: Qt.vector2d(8, 26)
            startColor: [Theme.accentLight, Theme.gold]
            colorOverLifetime: [Theme.white, Theme.white, Theme.alpha(Theme.white, 0)]
        }
    }

    Item {
        id: hand

        property real opening: 1
        readonly property real spread: opening * (12 + 4 * animator.progress)

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.34

        SplashCard { color: Theme.epic; angle: -hand.spread; phase: 0.5; scale: 0.92; logoOpacity: Theme.glowOpacity }
        SplashCard { color: Theme.gold; angle: hand.spread; phase: 0.1; scale: 0.92; logoOpacity: Theme.glowOpacity }
        SplashCard { phase: 0.3 }
    }
    VStack {
        id: title

        anchors { top: hand.bottom; topMargin: 450; left: parent.left; right: parent.right }
        spacing: Theme.gapSmall

        Label { term: "Splash/BRAND"; textStyle: Theme.hero; fontSize: 176; centered: true }
        OverlineLabel { id: tagline; term: "Splash/TAGLINE"; fontSize: Theme.caption.size; color: Theme.accentLight; centered: true }
    }

    Scrim { id: darken; opacity: 0.6 }
    VStack {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.gapHuge }
        spacing: Theme.gapLarge

        // Something to read while the content comes down.
        TipPanel { visible: downloading.visible }
        SplashProgress { id: downloading; term: "Splash/DOWNLOADING" }
        SplashProgress { id: loading; term: "Splash/LOADING" }
        CaptionLabel {
            id: copyright
            color: Theme.textMuted
            centered: true
            bottomPadding: Theme.gapLarge

            CopyrightComponent { copyrightText: copyright }
        }
        Panel {
            id: message

            spacing: Theme.gapLarge
            padding: Theme.gapLarge

            Label { id: prompt; centered: true }
            Label { id: failure; centered: true }
            PrimaryButton { id: confirm; term: "Common/Continue" }
        }
    }
}
