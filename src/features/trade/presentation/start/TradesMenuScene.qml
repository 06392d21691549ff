import QtQuick
import QtQuick.Layouts
import Vexlin

// Two ways into a new trade: find who holds a card you want, or pick a collector to trade with; above them,
// whether the trade is of single cards or of many copies.
Canvas {
    id: sheet

    objectName: "TradesMenuCanvas"

    LayoutPanel {}
    Backdrop {}

    TradesMenuScreenController { tradesMenuScreenView: menu }
    TradesMenuScreenView {
        id: menu

        specificCollectibleButton: forCard
        tradePartnerButton: withPartner
        openTradingButton: openMode
        bulkTradingButton: bulkMode
        openTradingSelectionIndicator: openMark
        bulkTradingSelectionIndicator: bulkMark
        tradeTypeMenuRoot: modes
    }

    ScrollPage {
        objectName: "TradesMenu"
        spacing: Theme.gapLarge

        TitleLabel { term: "Trades/NEW_TRADE"; Layout.fillWidth: true }

        Panel {
            id: modes

            objectName: "TradingModes"
            padding: Theme.gapSmall
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                DesignButton {
                    id: openMode

                    objectName: "OpenTrading"
                    implicitHeight: Theme.buttonHeight
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    texts: [openLabel]

                    Rectangle { id: openMark; anchors.fill: parent; radius: Theme.radius; color: Theme.accentSoft; visible: false }
                    Label { id: openLabel; anchors.centerIn: parent; term: "Trades/OPEN_TRADE"; textStyle: Theme.bodyStrong; singleLine: true }
                }
                DesignButton {
                    id: bulkMode

                    property real restingOpacity: 1

                    objectName: "BulkTrading"
                    implicitHeight: Theme.buttonHeight
                    opacity: usable || bulkMark.visible ? 1 : restingOpacity
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    texts: [bulkLabel]

                    Rectangle { id: bulkMark; anchors.fill: parent; radius: Theme.radius; color: Theme.accentSoft; visible: false }
                    Label { id: bulkLabel; anchors.centerIn: parent; term: "Trades/BULK_TRADE"; textStyle: Theme.bodyStrong; singleLine: true }
                }
            }
        }

        PanelButton {
            id: forCard

            objectName: "TradeForACard"
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                IconTile { icon: Icons.card; size: 160; color: Theme.accent }
                VStack {
                    spacing: Theme.gapTiny
                    Layout.fillWidth: true

                    HeadingLabel { term: "Trades/SPECIFIC_CARD"; Layout.fillWidth: true }
                    Label { term: "Trades/SPECIFIC_CARD_HINT"; color: Theme.textSecondary; Layout.fillWidth: true }
                }
                Icon { source: Icons.chevronRight; size: Theme.iconLarge; tint: Theme.textSecondary }
            }
        }

        PanelButton {
            id: withPartner

            objectName: "TradeWithAPartner"
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                IconTile { icon: Icons.people; size: 160; color: Theme.success }
                VStack {
                    spacing: Theme.gapTiny
                    Layout.fillWidth: true

                    HeadingLabel { term: "Trades/TRADE_PARTNER"; Layout.fillWidth: true }
                    Label { term: "Trades/TRADE_PARTNER_HINT"; color: Theme.textSecondary; Layout.fillWidth: true }
                }
                Icon { source: Icons.chevronRight; size: Theme.iconLarge; tint: Theme.textSecondary }
            }
        }
    }
}
