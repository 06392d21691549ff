import QtQuick
import Vexlin

// A bundle in one line: its gems, its coins and how many packs it holds; a block with nothing to tell hides.
HStack {
    id: summary

    objectName: "RedeemableSummary"
    spacing: Theme.gap

    RedeemableView { gemBlock: gems; coinBlock: coins; packBlock: packs }

    IconLabel {
        id: gemsRow

        objectName: "SummaryGems"
        icon: Icons.gem
        iconColor: Theme.gem
        textStyle: Theme.bodyStrong

        TextBlock { id: gems; textField: gemsRow.label }
    }
    IconLabel {
        id: coinsRow

        objectName: "SummaryCoins"
        icon: Icons.coin
        textStyle: Theme.bodyStrong

        TextBlock { id: coins; textField: coinsRow.label }
    }
    IconLabel {
        id: packsRow

        objectName: "SummaryPacks"
        icon: Icons.pack
        iconColor: Theme.gold
        textStyle: Theme.bodyStrong

        TextBlock { id: packs; textField: packsRow.label }
    }
}
