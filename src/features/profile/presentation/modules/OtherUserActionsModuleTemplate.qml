import QtQuick
import QtQuick.Layouts
import Vexlin

// What can be done with another collector: trade, their collection and lists, block, mute and report.
VStack {
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    OtherUserActionsPanelModule {
        oppTradeButton: trade
        oppTradeText: trade.label
        oppCollectionButton: collection
        oppCuratedCollectionsButton: curated
        oppCuratedCollectionsButtonRoot: curated
        oppListButton: lists
        oppListText: lists.label
        oppBlockButton: block
        blockText: block.label
        oppReportButton: report
        oppMuteButton: mute
        muteText: mute.label
    }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: trade.implicitHeight

            PrimaryButton { id: trade; objectName: "TradeWith"; anchors.fill: parent; term: "ProfileMenu/TRADE"; icon: Icons.trade }
        }
        SecondaryButton { id: collection; objectName: "TheirCollection"; term: "NavMenu/COLLECTION"; icon: Icons.collection; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: lists.implicitHeight

            SecondaryButton { id: lists; objectName: "TheirLists"; anchors.fill: parent; term: "ProfileMenu/CARD_LISTS"; icon: Icons.list }
        }
        SecondaryButton { id: curated; objectName: "TheirCuratedCollections"; term: "ProfileMenu/CURATED_COLLECTIONS"; icon: Icons.layers; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
    // Shared alike, so that the buttons line up with the halves of the rows above.
    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        SecondaryButton { id: block; objectName: "BlockCollector"; icon: Icons.block; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        SecondaryButton { id: mute; objectName: "MuteCollector"; icon: Icons.bellOff; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        SecondaryButton { id: report; objectName: "ReportCollector"; term: "ProfileMenu/REPORT"; icon: Icons.report; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}
