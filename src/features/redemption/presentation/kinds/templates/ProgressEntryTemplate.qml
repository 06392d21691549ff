import QtQuick
import QtQuick.Layouts
import Vexlin

// One set variant in the set-progress summary: its names, its cards before and after, and a way to the set.
Item {
    objectName: "ProgressEntry"
    width: parent ? parent.width : 0
    implicitHeight: entry.implicitHeight
    height: implicitHeight

    ProgressModelRedemptionStep { propertyEvaluator: fields; action: fill }
    PropertyFieldEvaluatorGroup { id: fields; modelPropertyFields: [navigation] }
    TextPropertyField { key: "Name_Set"; textField: setName }
    TextPropertyField { key: "Name_WaveVariant"; textField: variantName }
    MeterProgressPropertyField { key: "Progress_OverTime"; meterProgressAction: fill }
    SetProgressNavigateButtonPropertyField { id: navigation; button: navigate }
    SetProgressNavigateButton { id: navigate; button: entry }
    SequenceActionMeterProgress { id: fill; meter: meter.controller; time: 0.8 }

    PanelButton {
        id: entry

        objectName: "ViewSet"
        anchors { left: parent.left; right: parent.right }
        text: setName.text

        HStack {
            VStack {
                Layout.fillWidth: true
                spacing: Theme.gapTiny

                HeadingLabel { id: setName; objectName: "SetName"; singleLine: true }
                CaptionLabel { id: variantName; objectName: "VariantName"; color: Theme.textSecondary; singleLine: true }
            }
            Icon { source: Icons.chevronRight; size: Theme.iconMedium; tint: Theme.textSecondary }
        }
        MeterTemplate { id: meter }
    }
}
