import QtQuick
import QtQuick.Layouts
import Vexlin

// How far the claim's cards brought the user in each set variant they belong to; an entry leads to its set.
Item {
    objectName: "SetProgressStep"
    anchors.fill: parent

    SummaryRedemptionSequence { id: summary; propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields }
    RedemptionStepGeneratorPropertyField {
        key: "ProgressModels"
        stepTemplate: ProgressEntryTemplate {}
        attach: entries
        sequenceActionChain: filling
    }
    SequenceActionChain { id: reveal; actions: [panel.entrance, filling, panel.hold] }
    SequenceActionChain { id: filling }

    CelebrationPanel {
        id: panel

        showsTapHint: false

        TitleLabel { term: "Redemption/SET_PROGRESS"; centered: true }
        VStack { id: entries; objectName: "Entries"; spacing: Theme.gap }
        PrimaryButton { objectName: "SummaryContinue"; term: "Redemption/CONTINUE"; onClicked: summary.CallIterate() }
    }
}
