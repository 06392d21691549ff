import QtQuick
import QtQuick.Layouts
import Vexlin

// The season's pass at its price; the one who opened it buys it on a yes.
Item {
    objectName: "PurchaseProgressionSeasonPassPopup"
    anchors.fill: parent
    visible: false

    PurchaseProgressionSeasonPassPopup {
        purchaseButton: buy
        exitButton: close
        costText: price
        gemCostIcon: gem
        coinCostIcon: coin
        progressionImage: picture
        textureFetchAsync: fetch
    }
    TextureFetchAsync { id: fetch }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        RawImage { id: picture; objectName: "SeasonImage"; implicitHeight: 320; radius: Theme.radius; color: hasTexture ? Theme.white : Theme.control; fit: RawImage.Cover; Layout.fillWidth: true }
        HeadingLabel { term: "Progressions/PASS_TITLE"; centered: true; Layout.fillWidth: true }
        Label { term: "Progressions/PASS_OFFER"; color: Theme.textSecondary; centered: true; Layout.fillWidth: true }
        HStack {
            objectName: "PassPrice"
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignHCenter

            Icon { id: gem; objectName: "GemIcon"; source: Icons.gem; size: Theme.iconSmall; tint: Theme.gem }
            Icon { id: coin; objectName: "CoinIcon"; source: Icons.coin; size: Theme.iconSmall }
            Label { id: price; objectName: "PassCost"; textStyle: Theme.bodyStrong; singleLine: true }
        }
        PrimaryButton { id: buy; objectName: "BuySeasonPass"; term: "Progressions/BUY_PASS"; icon: Icons.star; Layout.fillWidth: true }
        SecondaryButton {
            id: close

            objectName: "Close"
            term: "Common/Cancel"
            Layout.fillWidth: true

            BackButtonTrigger {}
        }
    }
}
