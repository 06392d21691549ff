import QtQuick
import QtQuick.Layouts
import Vexlin

// After a trade: how was trading with this collector? Five stars to choose from.
Item {
    objectName: "RateTradePopup"
    anchors.fill: parent

    RateTradePopup { stars: rating; starButtons: [one, two, three, four, five]; confirmButton: rate; cancelButton: skip }
    RatingStars { id: rating; m_StarFills: [one.fill, two.fill, three.fill, four.fill, five.fill] }

    component Star: DesignButton {
        readonly property alias fill: gold

        implicitWidth: Theme.touchTarget
        implicitHeight: Theme.touchTarget

        Icon { anchors.fill: parent; anchors.margins: Theme.gapSmall; source: Icons.starOutline; tint: Theme.textMuted }
        Image {
            id: gold
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            source: Icons.star
            fit: RawImage.Contain
            color: Theme.gold
            raycastTarget: false
        }
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gapLarge

        IconTile { icon: Icons.trade; size: 160; round: true; Layout.alignment: Qt.AlignHCenter }
        TitleLabel { term: "Trades/RATE_TRADER"; centered: true; Layout.fillWidth: true }
        Label { term: "Trades/RATE_TRADER_DETAIL"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        HStack {
            objectName: "TradeRating"
            spacing: Theme.gapTiny
            Layout.alignment: Qt.AlignHCenter

            Star { id: one; objectName: "Star1" }
            Star { id: two; objectName: "Star2" }
            Star { id: three; objectName: "Star3" }
            Star { id: four; objectName: "Star4" }
            Star { id: five; objectName: "Star5" }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton {
                id: skip

                objectName: "DontRate"
                term: "Trades/DONT_RATE"
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                BackButtonTrigger {}
            }
            PrimaryButton { id: rate; objectName: "Rate"; term: "Trades/RATE"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
