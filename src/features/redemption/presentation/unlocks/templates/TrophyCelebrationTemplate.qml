import QtQuick
import Vexlin

// The look of an earned trophy: a spotlight opens, the trophy swings up onto a lit plinth, its name rises
// below, and both leave to the left at a tap.
SceneObject {
    id: look

    anchors.fill: parent

    DirectorSetSequenceGroup { directorSetMap: sets; layerMap: layers; viewMap: views }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "CamIn"; directorSet: camIn }
        DirectorSetPair { key: "CamOut"; directorSet: camOut }
        DirectorSetPair { key: "BGOpen"; directorSet: bgOpen }
        DirectorSetPair { key: "BGClose"; directorSet: bgClose }
        DirectorSetPair { key: "TrophyShow"; directorSet: show }
        DirectorSetPair { key: "TrophyHide"; directorSet: hide }
        DirectorSetPair { key: "InfoShow"; directorSet: infoShow }
        DirectorSetPair { key: "InfoHide"; directorSet: infoHide }
    }
    DirectorSetLayerMap { id: layers; layers: [backLayer, frontLayer] }
    DirectorSetViewMap { id: views; viewObjects: [rigView, infoView] }

    // What the celebration fills: the place of the trophy, and its name.
    SceneObject {
        id: rigView

        objectName: "TrophyRig"
        TrophyCelebrationRig { attachPoint: attach }
    }
    SceneObject {
        id: infoView

        objectName: "TrophyInfo"
        TrophyCelebrationInfoView { title: trophyName }
    }

    // The stage drifts into place as it opens, and away as it closes.
    SceneObject {
        id: camIn
        TimelineDirector {
            PropertyTrack {
                binding: stage; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.8; from: 1.25; to: 1; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: camOut
        TimelineDirector {
            PropertyTrack {
                binding: stage; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.5; from: 1; to: 1.25; easing.type: Easing.InCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: bgOpen
        TimelineDirector {
            PropertyTrack {
                binding: backdrop; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.5; from: 0; to: 1; easing.type: Easing.OutQuad }
            }
            PropertyTrack {
                binding: spotlight; propertyName: "opacity"
                PropertyClip { start: 0.2; duration: 0.6; from: 0; to: 0.75; easing.type: Easing.OutQuad }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: bgClose
        TimelineDirector {
            PropertyTrack {
                binding: backdrop; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.4; from: 1; to: 0; easing.type: Easing.InQuad }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: show
        TimelineDirector {
            PropertyTrack {
                binding: attach; propertyName: "offsetY"
                PropertyClip { start: 0; duration: 0.7; from: 900; to: 0; easing.type: Easing.OutBack }
            }
            PropertyTrack {
                binding: attach; propertyName: "rotation"
                PropertyClip { start: 0; duration: 0.8; from: -25; to: 0; easing.type: Easing.OutCubic }
            }
            PropertyTrack {
                binding: attach; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 0; to: 1 }
            }
            PropertyTrack {
                binding: shine; propertyName: "opacity"
                PropertyClip { start: 0.55; duration: 0.25; from: 0; to: 0.9; easing.type: Easing.OutQuad }
                PropertyClip { start: 0.8; duration: 0.5; from: 0.9; to: 0.35; easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: shine; propertyName: "scale"
                PropertyClip { start: 0.55; duration: 0.75; from: 0.5; to: 1.1; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet { timelineEvents: [DirectorTimelineEvent { key: "TrophyShown"; time: 0.7 }] }
    }
    SceneObject {
        id: hide
        TimelineDirector {
            PropertyTrack {
                binding: attach; propertyName: "offsetX"
                PropertyClip { start: 0; duration: 0.45; from: 0; to: -1400; easing.type: Easing.InCubic }
            }
            PropertyTrack {
                binding: attach; propertyName: "rotation"
                PropertyClip { start: 0; duration: 0.45; from: 0; to: -18; easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: shine; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.25; from: 0.35; to: 0 }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: infoShow
        TimelineDirector {
            PropertyTrack {
                binding: info; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.35; from: 0; to: 1; easing.type: Easing.OutQuad }
            }
            PropertyTrack {
                binding: info; propertyName: "offsetY"
                PropertyClip { start: 0; duration: 0.4; from: Theme.gapHuge; to: 0; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: infoHide
        TimelineDirector {
            PropertyTrack {
                binding: info; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 1; to: 0; easing.type: Easing.InQuad }
            }
        }
        DirectorSet {}
    }

    SceneObject {
        id: backLayer

        objectName: "Background"
        anchors.fill: parent

        SceneObject {
            id: backdrop

            anchors.fill: parent
            opacity: 0

            Rectangle { anchors.fill: parent; color: Theme.sunken }
            Glow {
                id: spotlight

                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.gapHuge * 3 }
                size: 1500
                color: Theme.alpha(Theme.gold, 0.7)
                opacity: 0
            }
            // The plinth the trophy stands on.
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.gapHuge * 3 + 260 }
                width: 640
                height: 56
                radius: height / 2
                color: Theme.alpha(Theme.gold, 0.22)
                border { color: Theme.alpha(Theme.gold, 0.6); width: Theme.stroke }
            }
        }
    }

    SceneObject {
        id: frontLayer

        objectName: "Front"
        anchors.fill: parent

        Item {
            id: stage

            anchors.fill: parent

            RawImage {
                id: shine

                anchors.centerIn: attach
                width: 1300
                height: 1300
                source: "qrc:/ui/splash/rays.png"
                color: Theme.gold
                opacity: 0
                raycastTarget: false
                material: Material { blend: Material.Add }
            }
            // The trophy is put here; it keeps its own size, which this scales up.
            Item {
                id: attach

                property real offsetX: 0
                property real offsetY: 0

                objectName: "TrophyAttach"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.gapHuge * 3 }
                width: 360
                height: 440
                scale: 1.45
                opacity: 0
                transform: Translate { x: attach.offsetX; y: attach.offsetY }
            }
        }
        VStack {
            id: info

            property real offsetY: 0

            objectName: "TrophyInfoPanel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.gapHuge * 3 }
            transform: Translate { y: info.offsetY }
            spacing: Theme.gapSmall
            opacity: 0

            OverlineLabel { term: "Redemption/NEW_TROPHY"; color: Theme.gold; centered: true }
            TitleLabel { id: trophyName; objectName: "TrophyName"; centered: true }
            CaptionLabel { term: "Redemption/TAP_TO_CONTINUE"; color: Theme.textSecondary; centered: true }
        }
    }
}
