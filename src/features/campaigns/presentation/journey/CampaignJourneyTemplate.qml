import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's journey in a campaign: the campaign's header, the restart button, the row of tiers and the
// chosen tier's body. `objectiveBlocks` lays each objective of a tier out as a block of its own, with its own
// claim, in place of a selector that shows one objective at a time.
Canvas {
    id: sheet

    property bool objectiveBlocks: false

    objectName: "CampaignJourneyCanvas"

    LayoutPanel {}
    LoadingScreenController { id: loading; loadScreenArea: page }

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        JourneyController {
            tierButtonController: tiers
            tierController: tier.controller
            campaignInfoView: header.logic
            journeyView: view
            loadingScreenController: loading
        }
        JourneyView {
            id: view

            restartJourneyButton: restart
            restartJourneyButtonContainer: restart
            journeyCompleteText: complete
            scrollRect: page
        }
    }

    Backdrop {}
    ScrollPage {
        id: page

        objectName: "JourneyPage"
        spacing: Theme.gap

        CampaignHubItemTemplate {
            id: header

            showInfoButton: true
            Layout.fillWidth: true
        }
        SecondaryButton { id: restart; objectName: "RestartJourney"; term: "Campaigns/RESTART_CAMPAIGN"; icon: Icons.refresh; visible: false }
        Notice { id: complete; objectName: "JourneyComplete"; icon: Icons.trophy; term: "Campaigns/JOURNEY_COMPLETE"; color: Theme.success; visible: false }

        // The tiers stay in sight under the title while the chosen tier's body scrolls on beneath them.
        Item {
            id: tierBar

            readonly property real pinned: Math.max(0, -(page.column.y + y))

            objectName: "TierBar"
            implicitHeight: row.implicitHeight
            z: 1
            transform: Translate { y: tierBar.pinned }
            Layout.fillWidth: true

            Rectangle {
                anchors { fill: parent; leftMargin: -Theme.margin; rightMargin: -Theme.margin }
                color: Theme.background
                visible: tierBar.pinned > 0

                Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
            }
            ScrollRect {
                id: row

                objectName: "TierRow"
                anchors.fill: parent
                horizontal: true
                vertical: false
                content: rowContent
                implicitHeight: 200

                HStack { id: rowContent; spacing: 0 }
                HStack { id: centred; anchors.centerIn: parent; spacing: 0; visible: false }
                TierButtonController {
                    id: tiers

                    radioButtonTemplate: TierRadioButtonItemTemplate {}
                    attachPoint: rowContent
                    scrollRect: row
                    centeredTierButtonsAttach: centred
                }
            }
        }
        TierBodyTemplate { id: tier; objectiveBlocks: sheet.objectiveBlocks; Layout.fillWidth: true }
    }
}
