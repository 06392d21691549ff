import QtQuick
import Vexlin

// One upgraded card: the stage shows it next, with how many are still to come; a tap lets it leave.
Item {
    id: entry

    property UpgradeRedemptionSequenceController controller
    property Item counterLabel

    objectName: "UpgradeEntry"

    UpgradeCollectibleModelRedemptionStep {
        propertyEvaluator: fields
        action: turn
        slotSequenceController: entry.controller
        collectibleCounterSetter: counter
    }
    PropertyFieldEvaluatorGroup { id: fields }
    SequenceActionChain { id: turn; actions: [counter, showCard, hideCard] }
    SequenceActionTextSetter { id: counter; textField: entry.counterLabel }
    UpgradeRedemptionSequenceControllerTrigger { id: showCard; controller: entry.controller; show: true }
    UpgradeRedemptionSequenceControllerTrigger { id: hideCard; controller: entry.controller; show: false }
}
