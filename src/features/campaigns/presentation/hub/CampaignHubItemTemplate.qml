import QtQuick
import QtQuick.Layouts
import Vexlin

// One campaign of the hub, and the head of its journey screen: the picture, the name, the description,
// the countdown, the tiers climbed and a badge when a reward waits.
PanelButton {
    id: card

    property bool showInfoButton: false
    readonly property alias logic: logic

    objectName: "CampaignHubItem"
    width: parent ? parent.width : 1029
    padding: Theme.padding
    spacing: Theme.gap
    Accessible.name: name.text

    // On the button itself, not in its panel, so that the entry is found as one.
    resources: [
        CampaignHubItem {
            id: logic

            timerView: timer.controller
            campaignName: name
            campaignDescription: description
            campaignImage: picture.image
            textureFetchAsync: picture.fetch
            imageAspectRatioFitter: picture.ratio
            progressMeter: meter.controller
            detailViewButton: card
            campaignInfoButton: info
            campaignActivityRooster: badge
            campaignSpecificContentObject: marks
            hasNegativeCriteriaObject: negative
            hasEmbeddedWheelObject: wheel
            failedImageMaterial: picture.failedMaterial
            failedSpriteTogglePropertyField: failedMarks
        }
    ]
    SpriteTogglePropertyField {
        id: failedMarks

        imageToggles: [SpriteImageToggle { image: statusIcon; onSprite: Icons.block; offSprite: Icons.campaign }]
    }

    CampaignPicture { id: picture; Layout.fillWidth: true }
    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        // Campaign titles are the server's words: plain text, never markup.
        HeadingLabel { id: name; objectName: "CampaignName"; richText: false; singleLine: true; Layout.fillWidth: true }
        Icon { id: statusIcon; source: Icons.campaign; size: Theme.iconMedium; tint: Theme.textSecondary }
        Item {
            id: badge

            objectName: "ClaimBadge"
            implicitWidth: Theme.iconMedium
            implicitHeight: Theme.iconMedium
            visible: false

            Rectangle { anchors.centerIn: parent; width: Theme.iconSmall; height: width; radius: width / 2; color: Theme.danger }
        }
        IconButton { id: info; objectName: "CampaignInfo"; icon: Icons.help; term: "Campaigns/INFO"; visible: card.showInfoButton }
    }
    Label { id: description; richText: false; color: Theme.textSecondary; maximumLineCount: 3; elide: Text.ElideRight; Layout.fillWidth: true }
    HStack {
        id: marks

        spacing: Theme.gapSmall
        visible: false

        StatusTag { id: negative; term: "Campaigns/DONT_GET_THIS_CARD"; color: Theme.warning; visible: false }
        StatusTag { id: wheel; term: "Campaigns/ARCADE_NOTE"; color: Theme.info; visible: false }
    }
    TimerTemplate { id: timer }
    MeterTemplate { id: meter; term: "Campaigns/TIER"; visible: false; Layout.fillWidth: true }
}
