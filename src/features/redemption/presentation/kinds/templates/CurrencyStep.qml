import QtQuick
import QtQuick.Layouts
import Vexlin

// A currency the claim granted, counted up from zero: coins, gems, set tokens or experience.
Item {
    id: step

    property url icon
    property color tint: Theme.gold
    property string nameTerm
    property alias panel: panel

    anchors.fill: parent

    CurrencyRedemptionSequence { propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields }
    SequenceActionIncrementCountPropertyField { key: "Amount"; actionTransition: count }

    SequenceActionChain { id: reveal; actions: [panel.entrance, count, panel.hold] }
    SequenceActionIncrementCountTransition { id: count; duration: 0.9; ease: Ease.QuadraticOut; textField: amount }

    CelebrationPanel {
        id: panel

        Icon { Layout.alignment: Qt.AlignHCenter; source: step.icon; size: 280; tint: step.tint }
        DisplayLabel { id: amount; objectName: "Amount"; text: "0"; centered: true }
        HeadingLabel { objectName: "CurrencyName"; term: step.nameTerm; centered: true }
    }
}
