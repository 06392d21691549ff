import QtQuick
import Vexlin

// The first-time pages, which everyone who is not signed in swipes through.
Canvas {
    objectName: "FTUECanvas"

    Backdrop {}

    // Slowly turning rays and drifting motes behind the cards: ambient decoration, which users can switch off.
    Item {
        anchors.fill: parent

        AdjustableVisualController { type: AdjustableVisuals.Ambient; activationGroups: [ambient] }
        AdjustableVisualElement {
            id: ambient

            activateActions: [
                AdjustableObjectToggleAction { targets: [rays] },
                AdjustableComponentToggleAction { targets: [spin] },
                AdjustableParticlesAction { targets: [motes]; time: 4 }
            ]
            deactivateActions: [
                AdjustableObjectToggleAction { action: AdjustableObjectToggleAction.Hide; targets: [rays] },
                AdjustableComponentToggleAction { action: AdjustableComponentToggleAction.Disable; targets: [spin] },
                AdjustableParticlesAction { action: AdjustableParticlesAction.Stop; targets: [motes] }
            ]
        }
        Image {
            id: rays

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -420
            width: 2000
            height: width
            source: "qrc:/ui/splash/rays.png"
            opacity: 0.3
            raycastTarget: false

            RectSpinner { id: spin; rotationTime: 4 }
        }
        Item {
            anchors.centerIn: rays
            width: 1
            height: 1

            ParticleImage {
                id: motes

                rate: 4
                shape: Particles.Circle
                startLifetime: Qt.vector2d(4, 7)
                startSpeed: Qt.vector2d(40, 110)
                startSize: Qt.vector2d(6, 18)
                startColor: [Theme.alpha(Theme.white, 0.5), Theme.alpha(Theme.accent, 0.6)]
                colorOverLifetime: [Theme.white, Theme.white, Theme.alpha(Theme.white, 0)]
            }
        }
    }
    Glow { id: glow; anchors.centerIn: parent; anchors.verticalCenterOffset: -420; size: 1400 }

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        FTUEViewStateController {
            scrollView: pager
            skipButton: skip
            sceneController: models
        }
        // The light behind the models takes the colour between those of the pages on either side.
        Enhanceable { id: ramp }
        ColorEnhanceable { id: raysTint; synchronizer: ramp; maskableGraphic: rays }
        ColorEnhanceable { id: glowTint; synchronizer: ramp; maskableGraphic: glow }
        FTUESceneController {
            id: models

            sceneRoot: space
            modelRig: rig
            enhanceableController: ramp
            colorEnhanceables: [raysTint, glowTint]
            modelGroups: KeyFTUEModelMap {
                KeyFTUEModelPair { key: "welcome"; color: Theme.accent; group: FTUEModelTemplate { cardCount: 3 } }
                KeyFTUEModelPair { key: "collect"; color: Theme.gold; group: FTUEModelTemplate { cardCount: 5; spread: 8; cardColor: Theme.gold } }
                KeyFTUEModelPair { key: "play"; color: Theme.success; group: FTUEModelTemplate { cardCount: 2; spread: 20; cardColor: Theme.success } }
                KeyFTUEModelPair { key: "trade"; color: Theme.info; group: FTUEModelTemplate { cardCount: 2; spread: 35; cardColor: Theme.info } }
                KeyFTUEModelPair { key: "login"; color: Theme.accent }
            }
        }
    }

    Item {
        id: stage

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height * 0.5
    }
    SpaceObject {
        localPosition: Qt.vector3d(0, 0, -9)
        Camera { viewport: stage; world: space }
    }
    SpaceObject {
        id: space

        GameObjectPool { id: points; poolObject: Component { SpaceObject {} } }
        SnapScrollModelRig { id: rig; snapScrollView: pager; attachPointPool: points; root: space; spacing: 10; backstep: 2; rotateAngle: 25 }
    }

    SnapScrollView {
        id: pager

        objectName: "Pages"
        anchors.fill: parent
        allowWrapping: false
        outsideCellCount: 1
        cellTemplate: FTUEPageTemplate { height: pager.height }
        scrollbar: dots.bar
    }
    // Where the reader is among the pages, and that more follow. The last page has its buttons there instead, and
    // shows no skip button either.
    NotchedScrollbarTemplate {
        id: dots

        objectName: "PageDots"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapHuge }
        visible: skip.visible
    }

    TextButton {
        id: skip

        objectName: "Skip"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        term: "FTUE/SKIP"
    }
}
