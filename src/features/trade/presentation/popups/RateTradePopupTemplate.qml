import QtQuick
import QtQuick.Layouts
import Vexlin

// After a trade: how was trading with this collector? Five stars to choose from.
Item {
    objectName: "RateTradePopup"
    anchors.fill: parent

    RateTradePopup { stars: rating.controller; confirmButton: rate; cancelButton: skip }

    Scrim {}
    DialogPanel {
        spacing: Theme.gapLarge

        IconTile { icon: Icons.trade; size: 160; round: true; Layout.alignment: Qt.AlignHCenter }
        TitleLabel { term: "Trades/RATE_TRADER"; centered: true; Layout.fillWidth: true }
        Label { term: "Trades/RATE_TRADER_DETAIL"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        RatingStarsTemplate { id: rating; objectName: "TradeRating"; Layout.alignment: Qt.AlignHCenter }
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
