import QtQuick
import QtQuick.Layouts
import Vexlin

// Inspect mode: the controls over one 3D card that fills the screen. A card that a screen shows in 3D stays in
// that screen's scene; a card that a screen shows flat is built in the theater beneath the controls. Touches on
// the open screen spin, tilt, zoom and pan it.
Scene {
Canvas {
    objectName: "InspectTheaterCanvas"
    // Inspect mode fills the screen over whatever opened it, a tray of pages or a celebration too; only
    // toasters and popups stand above it.
    sortOrder: 614

    // Keeps touches from the screen below while a card of the theater is inspected.
    RawImage {
        id: theaterBlocker

        objectName: "InspectTheaterBlocker"
        anchors.fill: parent
        color: "transparent"
        visible: false
    }
    SceneObject {
        id: theater

        objectName: "InspectTheater"
        anchors.fill: parent
        visible: false

        MeshCollectibleView {
            id: theaterView

            rigRoot: theaterRig
            sceneCamera: theaterEye
            raycastCamera: theaterRayEye
            backgroundMaterial: theaterDim
            collecitbleLight: theaterLight
            maskedRaycaster: theaterRaycaster
        }
        Image {
            anchors.fill: parent
            color: Theme.sunken
            raycastTarget: false
            material: Material { id: theaterDim; shader: "TheaterBackdrop"; property real _Alpha: 0 }
        }
        Item { id: theaterViewport; objectName: "InspectTheaterViewport"; anchors.fill: parent }
        SpaceObject {
            id: theaterWorld

            objectName: "InspectTheaterWorld"

            SpaceObject {
                localPosition: Qt.vector3d(0, 0, -5.6)
                Camera { id: theaterEye; viewport: theaterViewport; world: theaterWorld; fieldOfView: 38 }
                MaskedPhysicsRaycaster { id: theaterRaycaster; activateTouch: false }
                // Casts the rays of touches on the card's faces, and so follows the camera; it draws nothing.
                SpaceObject {
                    Camera { id: theaterRayEye; viewport: theaterViewport; world: theaterWorld; fieldOfView: 38; enabled: false }
                }
            }
            SpaceObject {
                localEulerAngles: Qt.vector3d(35, -20, 0)
                Light { id: theaterLight; intensity: 1 }
            }
            // The card rises into view by its root, whose units are scaled so that its rise is a short one.
            SpaceObject {
                localScale: Qt.vector3d(0.06, 0.06, 0.06)
                SpaceObject {
                    id: theaterRig

                    objectName: "InspectTheaterRig"
                    localScale: Qt.vector3d(1 / 0.06, 1 / 0.06, 1 / 0.06)
                }
            }
        }
    }
}
Canvas {
    objectName: "InspectModeCanvas"
    sortOrder: 615

    GraphicRaycaster { id: controlsRaycaster }

    InspectModeManager {
        inputController: gestures
        view: controls
        meshCollectibleView: theaterView
        backgroundInputBlocker: theaterBlocker
        inputBlocker: blocker
        guide: "InspectModeGuide"
        // A swipe across the whole width spins the card half a turn; a flick coasts and slows to a stop.
        swipeUsesMomemtum: false
        swipeMagnitudeMax: 4
        swipeFriction: 6
        screenBorderOffset: Qt.vector2d(0.12, 0.3)
    }
    InspectModeInputController { id: gestures; raycaster: controlsRaycaster; normalizeSwipe: true }

    SceneObject {
        id: overlay

        objectName: "InspectModeOverlay"
        anchors.fill: parent

        TransitionEnhanceable { id: fade; transitionTime: 0.24 }
        AlphaEnhanceable { synchronizer: fade; canvasGroup: overlay; EnhanceableValue { minValue: 0; maxValue: 1 } }
        InspectModeView {
            id: controls

            visibilityEnhanceable: fade
            modePropertyFields: [modeLabels]
            modeToggle: modeButton
            resetButton: resetButton
            orientationButton: orientationButton
            exitButton: exitButton
            rotateXToggle: spinChip
            rotateYToggle: tiltChip
            zoomToggle: zoomChip
            panToggle: panChip
        }

        // Keeps what the screen below shows at its top edge from peeking out between the buttons.
        Rectangle {
            objectName: "InspectTopScrim"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: exitButton.height + 3 * Theme.margin
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.background }
                GradientStop { position: 0.6; color: Theme.background }
                GradientStop { position: 1; color: Theme.alpha(Theme.background, 0) }
            }
        }
        IconButton {
            id: exitButton

            objectName: "InspectExit"
            anchors { top: parent.top; left: parent.left; margins: Theme.margin }
            term: "InspectMode/EXIT"
            icon: Icons.close
            filled: true
        }
        HStack {
            anchors { top: parent.top; right: parent.right; margins: Theme.margin }
            spacing: Theme.gap

            IconButton {
                id: orientationButton

                objectName: "InspectOrientation"
                term: "InspectMode/ORIENTATION"
                icon: Icons.rotate
                filled: true
            }
            IconButton {
                id: resetButton

                objectName: "InspectReset"
                term: "InspectMode/RESET"
                icon: Icons.refresh
                filled: true
            }
        }

        // Within the page's margins, where the chips make do with what they have.
        VStack {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.gapHuge }
            spacing: Theme.gapMedium

            DesignButton {
                id: modeButton

                objectName: "InspectMode"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: modeRow.implicitWidth + 2 * Theme.padding
                implicitHeight: Theme.touchTarget
                opacity: usable ? 1 : Theme.disabledOpacity
                Accessible.name: Loc.get("InspectMode/MODE")

                // Inspect mode's guide points here once it has shown how to turn the card.
                GuideInteractionItem {
                    guideStepBlueprint: ["InspectModeButtonStep"]
                    tooltipAttachTransform: modeButton
                }

                ObjectToggleMapPropertyField {
                    id: modeLabels

                    keyPairs: [
                        KeyGameObjectArrayPair { key: "Inspect"; gameObjects: [inspectIcon, inspectWords] },
                        KeyGameObjectArrayPair { key: "Interact"; gameObjects: [interactIcon, interactWords] }
                    ]
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width
                    height: Theme.compactHeight
                    radius: height / 2
                    color: Theme.raised
                    border { width: Theme.hairline; color: Theme.outline }

                    PressTint { pressed: modeButton.pressed; radius: parent.radius }
                }
                HStack {
                    id: modeRow

                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Icon { id: inspectIcon; source: Icons.eye; size: Theme.iconMedium; tint: Theme.text }
                    Icon { id: interactIcon; source: Icons.touch; size: Theme.iconMedium; tint: Theme.accentLight; visible: false }
                    Label { id: inspectWords; term: "InspectMode/INSPECT"; textStyle: Theme.button; singleLine: true }
                    Label {
                        id: interactWords

                        term: "InspectMode/INTERACT"
                        textStyle: Theme.button
                        color: Theme.accentLight
                        singleLine: true
                        visible: false
                    }
                }
            }

            HStack {
                Layout.alignment: Qt.AlignHCenter
                // No wider than the page, where its chips shrink instead; a minimum of 0 would read as none.
                Layout.minimumWidth: 1
                spacing: Theme.gapSmall

                Chip { id: spinChip; objectName: "InspectSpin"; term: "InspectMode/SPIN"; icon: Icons.spin; isOn: true }
                Chip { id: tiltChip; objectName: "InspectTilt"; term: "InspectMode/TILT"; icon: Icons.tilt; isOn: true }
                Chip { id: zoomChip; objectName: "InspectZoom"; term: "InspectMode/ZOOM"; icon: Icons.zoomIn; isOn: true }
                Chip { id: panChip; objectName: "InspectPan"; term: "InspectMode/PAN"; icon: Icons.pan; isOn: true }
            }
        }
    }

    // Keeps touches from starting a gesture while the camera moves.
    RawImage {
        id: blocker

        objectName: "InspectModeBlocker"
        anchors.fill: parent
        color: "transparent"
        visible: false
    }
}
}
