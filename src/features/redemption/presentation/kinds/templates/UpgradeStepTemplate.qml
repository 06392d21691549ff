import QtQuick
import Vexlin

// The cards an upgrade produced, highest value first, under the name of their set.
Item {
    objectName: "UpgradeStep"
    anchors.fill: parent

    UpgradeRedemptionSequence { propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields }
    TextPropertyField { key: "Set_Name"; textField: setName }
    UpgradeCollectibleModelRedemptionStepGeneratorPropertyField {
        key: "Upgradables"
        stepTemplate: UpgradeEntryTemplate {}
        attach: cards
        sequenceActionChain: cardsShown
        countText: count
    }
    SequenceActionChain { id: reveal; actions: [panel.entrance, cardsShown, panel.hold] }
    SequenceActionChain { id: cardsShown }

    CelebrationPanel {
        id: panel

        OverlineLabel { id: setName; objectName: "SetName"; color: Theme.gold; centered: true }
        DisplayLabel { id: count; objectName: "UpgradeCount"; centered: true }
        HeadingLabel { term: "Redemption/CARDS_UPGRADED"; centered: true }
        VStack { id: cards; objectName: "UpgradedCards"; spacing: Theme.gapSmall }
    }
}
