import QtQuick
import QtQuick.Layouts
import Vexlin

// One set variant of the summary: its panel slides into its place, its meter climbs from the old owned
// count to the new one, and a completed variant flashes gold with a burst. The panel leads to its set.
SceneObject {
    id: group

    anchors.fill: parent

    DirectorSetSequenceGroup { directorSetMap: sets; viewMap: views }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "Show"; directorSet: show }
        DirectorSetPair { key: "Increment"; directorSet: increment }
        DirectorSetPair { key: "Complete"; directorSet: complete }
    }
    DirectorSetViewMap { id: views; viewObjects: [panel] }

    SceneObject {
        id: show
        objectName: "Show"
        TimelineDirector {
            minimumDuration: 0.45
            PropertyTrack {
                binding: entry; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 0; to: 1 }
            }
            PropertyTrack {
                binding: entry; propertyName: "offsetX"
                PropertyClip { start: 0; duration: 0.45; from: 220; to: 0; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: increment
        objectName: "Increment"
        TimelineDirector {
            minimumDuration: 1.0
            PropertyTrack {
                binding: entry; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.5; from: 1; to: 1.03; easing.type: Easing.OutQuad }
                PropertyClip { start: 0.5; duration: 0.5; from: 1.03; to: 1; easing.type: Easing.InOutQuad }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: complete
        objectName: "Complete"
        TimelineDirector {
            minimumDuration: 1.2
            PropertyTrack {
                binding: shine; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.2; from: 0; to: 1 }
                PropertyClip { start: 0.2; duration: 1.0; from: 1; to: 0.35 }
            }
            PropertyTrack {
                binding: entry; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.5; from: 1.08; to: 1; easing.type: Easing.OutBack }
            }
            ActivationTrack { binding: burst; TimelineClip { start: 0; duration: 1.2 } }
        }
        DirectorSet {}
    }

    // The panels stand in a column, one row each, in the order they are told. Once the rows are full, every
    // new panel moves the column up by one row and the top one fades out.
    Item {
        id: panel

        // The height of one panel with the gap below it.
        readonly property real rowHeight: 290
        readonly property int rows: 4
        // Where the first row stands. The celebration moves the panel to its own parent keeping its place, which
        // ends any binding of its position, so the rows are placed from here on each change.
        property real firstRowY: NaN

        function placeRow() {
            if (isNaN(firstRowY)) {
                firstRowY = y;
            }
            const first = Math.max(0, progress.current - rows + 1);
            y = firstRowY + (progress.place - first) * rowHeight;
            opacity = progress.place < first ? 0 : 1;
        }

        objectName: "SetProgressPanel"
        x: Theme.margin
        y: Theme.barHeight + Theme.gapHuge * 2
        width: parent ? parent.width - 2 * Theme.margin : 0
        height: rowHeight - Theme.gap

        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Connections {
            target: progress
            function onPlaceChanged() { panel.placeRow(); }
            function onCurrentChanged() { panel.placeRow(); }
        }

        SetProgressCelebrationView {
            id: progress
            title: setName
            subTitle: variantName
            button: entry
            meter: meter.controller
        }

        PanelButton {
            id: entry

            property real offsetX: 0

            objectName: "ViewSet"
            anchors.fill: parent
            anchors.leftMargin: offsetX
            anchors.rightMargin: -offsetX
            text: setName.text
            opacity: 0

            Rectangle {
                id: shine
                anchors.fill: parent
                radius: Theme.radius
                color: "transparent"
                border { color: Theme.gold; width: Theme.stroke }
                opacity: 0
            }
            VStack {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall

                HStack {
                    VStack {
                        Layout.fillWidth: true
                        spacing: Theme.gapTiny

                        HeadingLabel { id: setName; objectName: "SetName"; singleLine: true }
                        CaptionLabel { id: variantName; objectName: "VariantName"; color: Theme.textSecondary; singleLine: true }
                    }
                    Icon { source: Icons.chevronRight; size: Theme.iconMedium; tint: Theme.textSecondary }
                }
                MeterTemplate { id: meter; Layout.fillWidth: true }
            }
            SceneObject {
                id: burst
                anchors.centerIn: parent
                width: 1
                height: 1
                visible: false
                ParticleImage {
                    looping: false; rate: 0; burstCount: 30; shape: Particles.Circle
                    shapeSize: Qt.vector3d(600, 120, 0)
                    startLifetime: Qt.vector2d(0.5, 1.0)
                    startSpeed: Qt.vector2d(200, 600); startSize: Qt.vector2d(20, 60); drag: 1.5
                    startColor: [Theme.gold, "white"]; colorOverLifetime: ["white", "#00ffffff"]
                    materials: Material { shader: "Sparkle"; blend: Material.Add; property real _Intensity: 1 }
                }
            }
        }
    }
}
