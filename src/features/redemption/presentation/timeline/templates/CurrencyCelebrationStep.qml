import QtQuick
import Vexlin

// A coin or gem step played as the currency celebration: its group of timelines brings the amount on stage
// and moves on by itself when it ends, or sooner at a tap.
Item {
    id: step

    // "Coin" or "Gem".
    property string currency
    property alias groupMap: groups

    anchors.fill: parent

    CurrencyRedemptionSequence { propertyEvaluator: fields; action: celebration }
    PropertyFieldEvaluatorGroup { id: fields }
    CurrencyCelebrationPropertyField { key: "Amount"; celebration: celebration; currency: step.currency }
    SequenceActionDirectorSetSequence { id: celebration; sequence: timeline }

    CelebrationStage { id: stage }
    SceneObject {
        objectName: "CurrencyCelebration"
        anchors.fill: parent
        CurrencyCelebrationSequence { id: timeline; scene: stage.scene; groupMap: groups }
    }
    DirectorSetSequenceGroupMap {
        id: groups
        DirectorSetSequenceGroupPair { key: "Coin"; groups: [coinGroup] }
        DirectorSetSequenceGroupPair { key: "Gem"; groups: [gemGroup] }
    }
    Component {
        id: coinGroup
        CurrencyGroupTemplate { eye: stage.eye; nameTerm: "Redemption/COINS"; texture: "qrc:/ui/design/images/coin.png" }
    }
    Component {
        id: gemGroup
        CurrencyGroupTemplate { eye: stage.eye; nameTerm: "Redemption/GEMS"; tint: Theme.gem; texture: "qrc:/ui/design/images/gem.png" }
    }
    CaptionLabel {
        objectName: "TapHint"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.gapHuge }
        term: "Redemption/TAP_TO_CONTINUE"
        color: Theme.textSecondary
        centered: true
    }
}
