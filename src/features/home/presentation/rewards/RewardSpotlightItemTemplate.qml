import QtQuick
import QtQuick.Layouts
import Vexlin

// One free reward on home: its icon and what it holds, then a claim button, or the time until it can be
// claimed. The mystery box can also show what it may hold.
Item {
    id: item

    objectName: "RewardCard"
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    RewardSpotlightItem {
        title: heading
        icon: tile.image
        // The mystery box, then each kind of bundle: mixed, coins, cards, avatars, gems, packs, trophies.
        typeIcons: [Icons.mysteryBox, Icons.gift, Icons.coin, Icons.cards, Icons.avatar, Icons.gem, Icons.pack,
                    Icons.trophy]
        headingTextColor: Theme.text
        countdownRoot: waiting
        countdownTimer: time
        useCountdownTimerPrefix: true
        claimableRoot: ready
        claimButton: claim
        viewDetailsButton: details
        infoIcon: info
        loadingScreen: loading
    }
    // The first-time guide points at the timed reward's claim button, once the card is in view.
    GuideInteractionItem {
        guideStepBlueprint: ["FTUEClaimRewardStep"]
        forceInteractElement: claim
        tooltipPointerEventHandler: claim
        tooltipAttachTransform: card
        scrollRectExtension: bringIntoView
    }
    ScrollRectExtension { id: bringIntoView; targetElement: card; transitionTime: 0.4; ease: Ease.QuadraticOut }
    // Only the mystery box offers the notifications guide, from its details button while it waits.
    Item {
        objectName: "MysteryBoxGuide"
        visible: details.interactable

        GuideInteractionItem {
            discoverableGuide: "NotificationGuide"
            guideStepBlueprint: ["NotificationOptInStep"]
            forceInteractElement: details
            tooltipPointerEventHandler: details
            tooltipAttachTransform: card
        }
        GuidePushNotificationButtonsItem { guideStepBlueprint: "NotificationOptInStep" }
    }
    LoadingScreenController {
        id: loading

        loadScreenArea: card
        loadingScreenType: LoadingScreenType.Dynamic
        gameObjectsToHide: [content]
    }

    Item {
        id: card

        anchors.fill: parent

        Plate { highlighted: ready.visible }

        Icon {
            id: info

            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            source: Icons.info
            size: Theme.iconMedium
            tint: Theme.textSecondary
            visible: false
        }

        VStack {
            id: content

            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gapSmall

            IconTile {
                id: tile

                color: Theme.gold
                size: 144
                round: true
                visible: tile.image.hasTexture
                Layout.alignment: Qt.AlignHCenter
            }
            HeadingLabel {
                id: heading

                objectName: "RewardTitle"
                centered: true
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            // A reward that could not be read shows neither a claim nor a countdown.
            CaptionLabel {
                objectName: "RewardUnavailable"
                term: "Home/REWARD_UNAVAILABLE"
                centered: true
                color: Theme.textSecondary
                visible: heading.text === "" && !ready.visible && !waiting.visible
                Layout.fillWidth: true
            }
            Spacer {}
            Item {
                id: ready

                objectName: "RewardReady"
                implicitHeight: claim.implicitHeight
                Layout.fillWidth: true
                visible: false

                ClaimButton {
                    id: claim

                    objectName: "RewardClaim"
                    anchors { left: parent.left; right: parent.right }
                    term: "Common/Claim"
                    compact: true
                }
            }
            VStack {
                id: waiting

                objectName: "RewardWaiting"
                spacing: Theme.gapSmall
                visible: false
                Layout.fillWidth: true

                CaptionLabel {
                    id: time

                    objectName: "RewardCountdown"
                    centered: true
                    singleLine: true
                    color: Theme.textSecondary
                    Layout.fillWidth: true
                }
                TextButton {
                    id: details

                    objectName: "RewardDetails"
                    term: "Common/Info"
                    icon: Icons.info
                    compact: true
                    // Only the mystery box has details, and only while it waits.
                    visible: interactable
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
