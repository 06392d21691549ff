import QtQuick
import Vexlin

// The sequence steps, art components, shaders and the video panel together on one phone-sized page.
Item {
    id: sheet

    readonly property alias chain: reveal
    readonly property alias typer: typer
    readonly property alias video: video

    width: 1125
    height: 2436

    Backdrop {}

    Column {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gapLarge

        TitleLabel { width: parent.width; text: "Pack opened" }

        // A counted reward and a filled set meter, played by one chain of steps.
        Panel {
            width: parent.width

            SceneObject {
                width: parent.width
                height: 260

                SequenceActionChain { id: reveal; actions: [pause, count, fill] }
                SequenceActionDelay { id: pause; time: 0.3 }
                SequenceActionIncrementCountTransition { id: count; duration: 0.8; ease: Ease.QuadraticOut; textField: coins.label }
                SequenceActionMeterProgress { id: fill; meter: meter; time: 0.8 }
                ComplexMeter { id: meter; meter: bar.fill; count: setCount; percentComplete: percent }

                IconLabel { id: coins; icon: Icons.coin; textStyle: Theme.display; text: "0" }
                CaptionLabel { id: setCount; anchors { right: parent.right; top: parent.top } color: Theme.textSecondary; text: " " }
                ProgressBar { id: bar; anchors { left: parent.left; right: parent.right; bottom: percent.top; bottomMargin: Theme.gap } fillColor: Theme.gold }
                CaptionLabel { id: percent; anchors.bottom: parent.bottom; text: " " }
            }
        }

        // The same picture through the gradient and the image-base shaders.
        Row {
            spacing: Theme.gap

            Image { id: ramp; width: 320; height: 320; source: "qrc:/ui/splash/rays.png"; radius: Theme.radius }
            Image { id: grey; width: 320; height: 320; source: "qrc:/ui/splash/rays.png"; radius: Theme.radius }
            Item {
                width: 320
                height: 320

                Image { id: needle; anchors.centerIn: parent; width: 24; height: 260; color: Theme.accent; RectCompassRandomizer { targetAngle: 0; momentumAcceleration: 40; momentumThreshold: 3; targetChange: 120 } }
                Icon { anchors.centerIn: parent; size: 140; source: Icons.sparkle; color: Theme.gold; RectSpinner { rotationTime: 60 } }
            }
            UiGradientMaterialAdjustor {
                graphics: [ramp]; assignedShader: "UiGradient"; macColorCount: 3
                colorMasks: [UiGradientMaterialAdjustor.Red, UiGradientMaterialAdjustor.Green, UiGradientMaterialAdjustor.Blue]
                color1: "#1b2a4a"; color2: Theme.accent; color3: Theme.gold
            }
            UiImageBaseMaterialAdjustor {
                graphics: [grey]; assignedShader: "UiImageBase"; setGreyScale: true; greyscaleMode: UiImageBaseMaterialAdjustor.Greyscale
            }
        }

        // A live bar graph.
        Panel {
            width: parent.width

            SceneObject {
                width: parent.width
                height: 220

                GraphRandomizer {
                    vertical: true; count: 9; spacing: 100; doubleSided: false; startValue: 0.5
                    minMaxValue: Qt.vector2d(0.15, 1); momentumAcceleration: 0.6; momentumThreshold: 0.04; targetChange: 2; playOnAwake: true
                    barTemplate: Rectangle { x: parent.width / 2 - 30; y: 0; width: 60; height: 200; radius: Theme.radiusSmall; color: Theme.accent; transformOrigin: Item.Top }
                }
            }
        }

        // Typed lines, as a celebration writes its title.
        SceneObject {
            width: parent.width
            height: 200

            TextTyper { id: typer; appendText: "_"; fixedTime: 1.2; textFieldGroups: [TextFieldGroup { textFields: [line1] }, TextFieldGroup { textFields: [line1, line2] }] }
            Column {
                spacing: Theme.gapSmall
                HeadingLabel {
                    id: line1
                    text: " "
                    enableVertexGradient: true
                    colorGradient: VertexGradient {
                        topLeft: Theme.gold; bottomLeft: Theme.gold; topRight: Theme.text; bottomRight: Theme.text
                    }
                }
                Label { id: line2; color: Theme.textSecondary; text: " " }
            }
        }

        VideoPanelTemplate { id: video; width: parent.width; height: width * 9 / 16 }

        // A glint that runs to and fro along a path, and a burst of sparks that a composite effect plays.
        SceneObject {
            width: parent.width
            height: 300

            Item { id: p0; x: 80; y: 240 }
            Item { id: p1; x: parent.width / 2; y: 40 }
            Item { id: p2; x: parent.width - 80; y: 240 }
            Icon { id: glint; width: 80; height: 80; size: 80; source: Icons.sparkle; color: Theme.gold }
            PointTracerTransition {
                id: path
                rectTransform: glint; points: [p0, p1, p2]; speed: 900; cornerAngleInfluence: 60
                defaultData: FloatTransitionData {}
                fillData: [FloatTransitionData { time: 1; value: 1; easeType: Ease.SineInOut }]
            }
            PointTracerTransitionController { transition: path; bounce: true; playOnAwake: true }

            SceneObject {
                objectName: "Burst"
                anchors.centerIn: parent

                ParticleImage {
                    id: sparks
                    playOnAwake: false; looping: false; rate: 0; burstCount: 40; shape: Particles.Circle
                    startSpeed: Qt.vector2d(200, 500); startSize: Qt.vector2d(14, 30); gravity: Qt.vector3d(0, -600, 0)
                    startColor: [Theme.gold, Theme.accentLight]; colorOverLifetime: ["white", "#00ffffff"]
                }
                ParticleEffect { id: burst; emitter: sparks }
                AudioSource {}
                SoundEffect { id: chime; clip: "qrc:/ui/effects/sounds/reveal_chime.wav" }
                CompositeEffect { effects: [burst, chime]; playOnAwake: true }
            }
        }
    }
}
