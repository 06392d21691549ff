import QtQuick
import QtQuick.Layouts
import Vexlin

// One trade in the list: the partner and which way it goes, both sides' cards, and its state or the time it
// has left. Finished trades sit on a quieter ground.
RecycleScrollCell {
    id: row

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: content.implicitHeight

    TradeScreenItem {
        viewButton: open
        profileView: partner.view
        incomingTradeIcon: incoming
        outgoingTradeIcon: outgoing
        activeTradeBackground: activeGround
        completedTradeBackground: doneGround
        expirationTimerView: expiry
        acceptedTradeStatus: accepted
        inactiveTradeStatus: inactive
        newTradeCommentIcon: newComment
        localCollectiblePanel: mine.controller
        otherCollectiblePanel: theirs.controller
        localRedeemableItemPanel: myItems.panel
        otherRedeemableItemPanel: theirItems.panel
        openTradeTypeMark: openMark
        bulkTradeTypeMark: bulkMark
    }

    Plate { id: activeGround; radius: Theme.radius; visible: false }
    Rectangle { id: doneGround; anchors.fill: parent; radius: Theme.radius; color: Theme.sunken; border.color: Theme.outline; border.width: Theme.hairline; visible: false }
    DesignButton {
        id: open

        objectName: "TradeRow"
        anchors.fill: parent
        PressTint { anchors.fill: parent; pressed: open.pressed; radius: Theme.radius }
    }

    VStack {
        id: content

        anchors { left: parent.left; right: parent.right }
        padding: Theme.padding
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TradeProfileHeaderTemplate { id: partner; Layout.fillWidth: true }
            Rectangle { id: newComment; objectName: "NewCommentMark"; width: 28; height: 28; radius: 14; color: Theme.danger; visible: false }
            Icon { id: outgoing; objectName: "Outgoing"; source: Icons.arrowUp; size: Theme.iconLarge; tint: Theme.accent; visible: false }
            Icon { id: incoming; objectName: "Incoming"; source: Icons.arrowDown; size: Theme.iconLarge; tint: Theme.success; visible: false }
        }

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TradeCardStripTemplate { id: mine; objectName: "MyCards"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            TradeCardStripTemplate { id: theirs; objectName: "TheirCards"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            // A bulk trade's card on each side, with the number of its copies that go ("x3").
            RedeemableItemPanelTemplate {
                id: myItems

                objectName: "MyItems"
                captionTerm: "Trades/TRADE_AWAY"
                panel.itemTemplate: RedeemableItemViewTemplate { showText: [3] }
                visible: false
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            RedeemableItemPanelTemplate {
                id: theirItems

                objectName: "TheirItems"
                captionTerm: "Trades/TRADE_RECEIVE"
                panel.itemTemplate: RedeemableItemViewTemplate { showText: [3] }
                visible: false
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            StatusTag { id: openMark; objectName: "OpenMark"; term: "Trades/OPEN_TRADE"; color: Theme.info; visible: false }
            StatusTag { id: bulkMark; objectName: "BulkMark"; term: "Trades/BULK_TRADE"; color: Theme.gold; visible: false }
            Spacer {}
            CaptionLabel {
                id: countdown

                objectName: "RowExpiry"
                color: Theme.textSecondary
                singleLine: true
                visible: false

                TimerView { id: expiry; timeRemaining: countdown; allowColorsControl: true; endingSoonTimeInSeconds: 3600; defaultColor: Theme.textSecondary; endingSoonColor: Theme.warning }
            }
            CaptionLabel { id: accepted; objectName: "AcceptedStatus"; color: Theme.success; singleLine: true; visible: false }
            CaptionLabel { id: inactive; objectName: "InactiveStatus"; color: Theme.textSecondary; singleLine: true; visible: false }
        }
    }
}
