import QtQuick
import QtQuick.Layouts
import Vexlin

// The cards an upgrade produced, highest value first: the count comes in under the set's name, then each
// card turns onto the stage, large and in 3D, with how many are still to come, and at the end a list of
// every upgraded card.
Item {
    id: step

    objectName: "UpgradeStep"
    anchors.fill: parent

    UpgradeRedemptionSequence { propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields; modelPropertyFields: [controllerField] }
    UpgradeRedemptionSequenceControllerPropertyField { id: controllerField; controller: reveals }
    TextPropertyField { key: "Set_Name"; textField: setName }
    UpgradeRedemptionSummaryPropertyField { key: "Upgradables"; summary: summary }
    UpgradeCollectibleModelRedemptionStepGeneratorPropertyField {
        key: "Upgradables"
        stepTemplate: Component { UpgradeEntryTemplate { controller: reveals; counterLabel: remaining } }
        attach: entries
        sequenceActionChain: cardsShown
        countText: count
    }
    SequenceActionChain { id: reveal; actions: [panel.entrance, panel.hold, leaveIntro, cardsShown, listShown, listHold] }
    SequenceActionAnimation { id: leaveIntro; animator: motion; animationName: "LeaveIntro" }
    SequenceActionChain { id: cardsShown }
    SequenceActionAnimation { id: listShown; animator: motion; animationName: "ShowList" }
    SequenceAction { id: listHold; waitOnComplete: true }

    CelebrationPanel {
        id: panel

        OverlineLabel { id: setName; objectName: "SetName"; color: Theme.gold; centered: true }
        IconTile { Layout.alignment: Qt.AlignHCenter; icon: Icons.upgrade; color: Theme.gold; size: 240; round: true }
        DisplayLabel { id: count; objectName: "UpgradeCount"; centered: true }
        HeadingLabel { term: count.text === "1" ? "Redemption/CARD_UPGRADED" : "Redemption/CARDS_UPGRADED"; centered: true }
    }

    // The stage of the large cards.
    Item {
        id: stage

        objectName: "UpgradeStage"
        anchors.fill: parent
        opacity: 0

        Glow { anchors.centerIn: parent; anchors.verticalCenterOffset: -Theme.gapHuge; size: 1300; color: Theme.gold; opacity: 0.35 }
        Item { id: viewport; objectName: "UpgradeViewport"; anchors.fill: parent }
        SpaceObject {
            localPosition: Qt.vector3d(0, -0.4, -12)
            Camera { id: upgradeEye; viewport: viewport; world: world; fieldOfView: 36 }
            Camera { id: upgradeRayEye; viewport: viewport; world: world; fieldOfView: 36; enabled: false }
            MaskedPhysicsRaycaster { id: upgradeRaycaster; activateTouch: false }
        }
        SpaceObject {
            id: world

            objectName: "UpgradeWorld"

            UpgradeRedemptionSequenceController {
                id: reveals

                loadingScreen: cardLoading
                slotSequenceTemplate: Component { RevealCardTemplate { sceneCamera: upgradeEye; rayCamera: upgradeRayEye; raycaster: upgradeRaycaster } }
            }
        }
        VStack {
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.barHeight + Theme.gap }
            spacing: 0

            DisplayLabel { id: remaining; objectName: "UpgradesLeft"; Layout.alignment: Qt.AlignHCenter; color: Theme.gold }
            CaptionLabel { term: remaining.text === "1" ? "Redemption/CARD_LEFT" : "Redemption/CARDS_LEFT"; Layout.alignment: Qt.AlignHCenter; color: Theme.textSecondary }
        }
        CaptionLabel {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.gapHuge }
            term: "Redemption/TAP_TO_CONTINUE"
            color: Theme.textSecondary
            centered: true
        }
        Item {
            anchors.centerIn: parent
            width: Theme.touchTarget
            height: Theme.touchTarget

            LoadingScreenController { id: cardLoading }
        }
    }
    // The generated steps of the cards; they show nothing of their own.
    Item { id: entries; objectName: "UpgradedCards"; anchors.fill: parent }

    // Every upgraded card, once all have been shown.
    Item {
        id: listPanel

        objectName: "UpgradeSummary"
        anchors.fill: parent
        opacity: 0

        UpgradeRedemptionSummary {
            id: summary

            itemTemplate: UpgradeSummaryRowTemplate {}
            divider: Divider { Layout.fillWidth: true; LayoutElement { minHeight: Theme.hairline } }
            scrollView: scroller
            verticalLayoutGroup: rows
            resizeRoot: area
            maxHeight: 1150
            showOnScrollable: [scrollHint]
        }
        VStack {
            anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; margins: Theme.margin }
            spacing: Theme.gapMedium

            OverlineLabel { term: "Redemption/ALL_UPGRADED"; color: Theme.gold; centered: true }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: area.height

                Item {
                    id: area

                    width: parent.width
                    height: 0

                    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.surface }
                    ScrollRect {
                        id: scroller

                        anchors.fill: parent
                        clip: true
                        content: rows

                        VStack { id: rows; width: scroller.width; padding: Theme.gap; spacing: Theme.gapSmall }
                    }
                }
            }
            CaptionLabel { id: scrollHint; term: "Redemption/SCROLL_FOR_MORE"; color: Theme.textSecondary; centered: true; visible: false }
            CaptionLabel { term: "Redemption/TAP_TO_CONTINUE"; color: Theme.textSecondary; centered: true }
        }
    }

    Animator {
        id: motion

        AnimationClip {
            name: "LeaveIntro"
            duration: 0.35
            Keyframes { target: panel; opacity: [1, 0] }
            Keyframes { target: stage; opacity: [0, 1] }
        }
        AnimationClip {
            name: "ShowList"
            duration: 0.4
            Keyframes { target: stage; opacity: [1, 0] }
            Keyframes { target: listPanel; opacity: [0, 1] }
        }
    }
}
