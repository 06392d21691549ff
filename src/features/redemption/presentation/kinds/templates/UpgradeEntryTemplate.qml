import QtQuick
import QtQuick.Layouts
import Vexlin

// One upgraded card of the upgrade summary, with how many are still to come.
Item {
    objectName: "UpgradeEntry"
    width: parent ? parent.width : 0
    height: row.implicitHeight

    UpgradeCollectibleModelRedemptionStep { propertyEvaluator: fields; action: reveal; collectibleCounterSetter: counter }
    PropertyFieldEvaluatorGroup { id: fields }
    TextPropertyField { key: "Name_Full"; textField: cardName }
    SequenceActionChain { id: reveal; actions: [counter, pause] }
    SequenceActionTextSetter { id: counter; textField: remaining }
    SequenceActionDelay { id: pause; time: 0.4 }

    HStack {
        id: row

        anchors { left: parent.left; right: parent.right }
        Icon { source: Icons.upgrade; size: Theme.iconLarge; tint: Theme.gold }
        Label { id: cardName; objectName: "CardName"; singleLine: true; Layout.fillWidth: true }
        CaptionLabel { id: remaining; objectName: "Remaining"; color: Theme.textSecondary }
    }
}
