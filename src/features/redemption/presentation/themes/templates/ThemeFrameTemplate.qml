import QtQuick
import QtQuick.Layouts
import Vexlin

// The frame of a themed celebration: the edges darken and the light comes up behind the rewards, a large
// title card opens it, a ring of light pulses at each new kind of reward, and a closing card ends it.
// Each theme gives its words, its icon and its closing timeline's key.
SceneObject {
    id: frame

    property string titleTerm
    property string outroTerm
    property string outroKey: "Outro"
    // A theme whose last part closes differently gives the words of that closing.
    property string finalOutroTerm
    property string icon: Icons.gift
    property color accent: Theme.gold
    // A campaign's frame shows the tier left and the tier reached under its title.
    property bool showsTiers: false

    anchors.fill: parent

    DirectorSetSequenceGroup { directorSetMap: sets; layerMap: layers; viewMap: views }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "BGOpen"; directorSet: bgOpen }
        DirectorSetPair { key: "BGClose"; directorSet: bgClose }
        DirectorSetPair { key: "CamIn"; directorSet: camIn }
        DirectorSetPair { key: "CamOut"; directorSet: camOut }
        DirectorSetPair { key: "Intro"; directorSet: intro }
        DirectorSetPair { key: "Next"; directorSet: next }
        DirectorSetPair { key: frame.outroKey; directorSet: outro }
        DirectorSetPair { key: frame.finalOutroTerm !== "" ? "Complete" : ""; directorSet: finalOutro }
    }
    DirectorSetLayerMap { id: layers; layers: [backLayer, frontLayer] }
    DirectorSetViewMap { id: views; viewObjects: frame.showsTiers ? [campaignView] : [] }

    // The view that the frame fills with a campaign tier's values.
    SceneObject {
        id: campaignView

        CampaignCelebrationView { previousTierText: previous; currentTierText: current; textureFetch: picture }
        TextureFetchAsync { id: picture; rawImage: tierPicture }
    }

    SceneObject {
        id: bgOpen
        TimelineDirector {
            PropertyTrack {
                binding: vignette; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.5; from: 0; to: 1; easing.type: Easing.OutQuad }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: bgClose
        TimelineDirector {
            PropertyTrack {
                binding: vignette; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.4; from: 1; to: 0; easing.type: Easing.InQuad }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: camIn
        TimelineDirector {
            PropertyTrack {
                binding: vignette; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.8; from: 1.3; to: 1; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: camOut
        TimelineDirector {
            PropertyTrack {
                binding: vignette; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.4; from: 1; to: 1.3; easing.type: Easing.InCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: intro
        TimelineDirector {
            PropertyTrack {
                binding: titleCard; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 0; to: 1 }
                PropertyClip { start: 1.5; duration: 0.35; from: 1; to: 0; easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: titleCard; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.6; from: 0.6; to: 1; easing.type: Easing.OutBack }
                PropertyClip { start: 1.5; duration: 0.35; from: 1; to: 1.15; easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: titleRays; propertyName: "rotation"
                PropertyClip { start: 0; duration: 1.85; from: -20; to: 25 }
            }
        }
        DirectorSet { timelineEvents: [DirectorTimelineEvent { key: "ForceIntroEnd"; time: 1.6 }] }
    }
    SceneObject {
        id: next
        TimelineDirector {
            PropertyTrack {
                binding: pulse; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.15; from: 0; to: 0.8 }
                PropertyClip { start: 0.15; duration: 0.5; from: 0.8; to: 0; easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: pulse; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.65; from: 0.4; to: 1.4; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }
    SceneObject {
        id: outro
        TimelineDirector {
            PropertyTrack {
                binding: closingCard; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 0; to: 1 }
                PropertyClip { start: 1.3; duration: 0.3; from: 1; to: 0; easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: closingCard; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.5; from: 0.7; to: 1; easing.type: Easing.OutBack }
            }
            PropertyTrack {
                binding: pulse; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.2; from: 0; to: 0.5 }
                PropertyClip { start: 0.2; duration: 0.8; from: 0.5; to: 0; easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: pulse; propertyName: "scale"
                PropertyClip { start: 0; duration: 1; from: 0.5; to: 2; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }

    SceneObject {
        id: finalOutro
        TimelineDirector {
            PropertyTrack {
                binding: finalCard; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.3; from: 0; to: 1 }
                PropertyClip { start: 1.8; duration: 0.3; from: 1; to: 0; easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: finalCard; propertyName: "scale"
                PropertyClip { start: 0; duration: 0.7; from: 0.5; to: 1; easing.type: Easing.OutBack }
            }
            PropertyTrack {
                binding: pulse; propertyName: "opacity"
                PropertyClip { start: 0; duration: 0.2; from: 0; to: 0.55 }
                PropertyClip { start: 0.2; duration: 1.4; from: 0.55; to: 0; easing.type: Easing.InQuad }
            }
            PropertyTrack {
                binding: pulse; propertyName: "scale"
                PropertyClip { start: 0; duration: 1.6; from: 0.5; to: 2.6; easing.type: Easing.OutCubic }
            }
        }
        DirectorSet {}
    }

    // Behind the rewards.
    SceneObject {
        id: backLayer

        objectName: "Background"
        anchors.fill: parent

        Item {
            id: vignette

            anchors.fill: parent
            opacity: 0

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.alpha(frame.accent, 0.28) }
                    GradientStop { position: 0.35; color: "transparent" }
                    GradientStop { position: 0.7; color: "transparent" }
                    GradientStop { position: 1; color: Theme.alpha(frame.accent, 0.22) }
                }
            }
            Glow { anchors.centerIn: parent; size: parent.width * 1.6; color: Theme.alpha(frame.accent, 0.35) }
        }
        Glow { id: pulse; anchors.centerIn: parent; size: parent.width * 1.2; color: frame.accent; opacity: 0 }
    }

    // Over the rewards: the opening and closing cards.
    SceneObject {
        id: frontLayer

        objectName: "Front"
        anchors.fill: parent

        Item {
            id: titleCard

            objectName: "ThemeTitleCard"
            anchors.fill: parent
            opacity: 0

            Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.sunken, 0.9) }
            RawImage {
                id: titleRays

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.gapHuge * 2
                width: 1500
                height: 1500
                source: "qrc:/ui/splash/rays.png"
                color: frame.accent
                opacity: 0.4
                raycastTarget: false
                material: Material { blend: Material.Add }
            }
            VStack {
                anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; margins: Theme.margin }
                spacing: Theme.gapMedium

                IconTile { Layout.alignment: Qt.AlignHCenter; icon: frame.icon; color: frame.accent; size: 280; round: true }
                DisplayLabel { objectName: "ThemeTitle"; term: frame.titleTerm; color: frame.accent; centered: true }
                HStack {
                    objectName: "CampaignTiers"
                    Layout.alignment: Qt.AlignHCenter
                    visible: frame.showsTiers
                    spacing: Theme.gapMedium

                    VStack {
                        spacing: 0
                        CaptionLabel { term: "Redemption/CAMPAIGN_TIER"; color: Theme.textSecondary; centered: true }
                        DisplayLabel { id: previous; objectName: "PreviousTier"; color: Theme.textSecondary; centered: true }
                    }
                    Icon { source: Icons.chevronRight; size: Theme.iconLarge; color: frame.accent; Layout.alignment: Qt.AlignVCenter }
                    RawImage { id: tierPicture; objectName: "TierPicture"; Layout.preferredWidth: 200; Layout.preferredHeight: 200; fit: RawImage.Contain; visible: hasTexture }
                    VStack {
                        spacing: 0
                        CaptionLabel { term: "Redemption/CAMPAIGN_TIER"; color: frame.accent; centered: true }
                        DisplayLabel { id: current; objectName: "CurrentTier"; color: frame.accent; centered: true }
                    }
                }
            }
        }
        Item {
            id: closingCard

            objectName: "ThemeClosingCard"
            anchors.fill: parent
            opacity: 0

            Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.sunken, 0.6) }

            VStack {
                anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; margins: Theme.margin }
                spacing: Theme.gapMedium

                IconTile { Layout.alignment: Qt.AlignHCenter; icon: frame.icon; color: frame.accent; size: 200; round: true }
                TitleLabel { objectName: "ThemeClosing"; term: frame.outroTerm; centered: true }
            }
        }
        Item {
            id: finalCard

            objectName: "ThemeFinalCard"
            anchors.fill: parent
            opacity: 0

            VStack {
                anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; margins: Theme.margin }
                spacing: Theme.gapMedium

                IconTile { Layout.alignment: Qt.AlignHCenter; icon: frame.icon; color: frame.accent; size: 220; round: true }
                DisplayLabel { objectName: "ThemeFinal"; term: frame.finalOutroTerm; color: frame.accent; centered: true }
            }
        }
    }
}
