import QtQuick
import QtQuick.Layouts
import Vexlin

// One fusion recipe in full: its card, a row for each requirement with the cards chosen for it, and cancel
// and craft.
Canvas {
    id: sheet

    objectName: "Canvas"

    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        FusionDetailController {
            definitionItem: recipe
            view: buttons
            requirementListPanel: rows
            loadingScreen: loading
            refreshLoadingScreen: refreshing
        }
        FusionDetailView { id: buttons; cancelButton: cancel; craftButton: craft }
        FusionRequirementsDetailPanel {
            id: rows

            requirementTemplate: FusionRequirementDetailItemTemplate {}
            requirementAttach: rowList
        }
        LoadingScreenController { id: loading; loadScreenArea: page }
        LoadingScreenController { id: refreshing; loadScreenArea: page }
    }

    ColumnLayout {
        id: page

        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollPage {
                Panel {
                    padding: Theme.padding
                    Layout.fillWidth: true

                    FusionDefinitionItem {
                        id: recipe

                        titleText: title
                        redeemableItemPanel: reward.panel
                        progressBar: meter.controller
                        timerTagRoot: timerTag
                        craftingTimer: timer.controller
                        hiddenReward: hidden
                    }
                    HeadingLabel { id: title; objectName: "FusionDetailName"; singleLine: true; Layout.fillWidth: true }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: Math.max(reward.implicitHeight, hidden.implicitHeight)

                        RedeemableItemPanelTemplate {
                            id: reward

                            anchors.horizontalCenter: parent.horizontalCenter
                            overlayButton: rewardTap
                            visible: false

                            Button { id: rewardTap; objectName: "FusionDetailRewardTap"; anchors.fill: parent; visible: false }
                        }
                        IconLabel { id: hidden; anchors.centerIn: parent; icon: Icons.gift; term: "Crafting/MYSTERY_REWARD"; visible: false }
                    }
                    MeterTemplate { id: meter; Layout.fillWidth: true }
                    HStack { id: timerTag; spacing: Theme.gapSmall; visible: false; TimerTemplate { id: timer } }
                }
                VStack { id: rowList; objectName: "FusionRequirements"; spacing: Theme.gap; Layout.fillWidth: true }
            }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton { id: cancel; objectName: "FusionDetailCancel"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            PrimaryButton { id: craft; objectName: "FusionCraft"; term: "Crafting/CRAFT"; icon: Icons.fusion; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
