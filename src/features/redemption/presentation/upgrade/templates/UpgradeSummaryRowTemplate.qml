import QtQuick
import QtQuick.Layouts
import Vexlin

// One row of the upgrade summary: the card's name and its parallel.
HStack {
    Layout.fillWidth: true
    spacing: Theme.gap

    PropertyFieldEvaluatorGroup {}
    TextPropertyField { key: "Name_Full"; textField: cardName }
    TextPropertyField { key: "Parallel_Name"; textField: parallel }
    LayoutElement { minHeight: 96 }

    Icon { source: Icons.upgrade; size: Theme.iconLarge; color: Theme.gold; Layout.alignment: Qt.AlignVCenter }
    Label { id: cardName; objectName: "UpgradedCardName"; singleLine: true; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter }
    CaptionLabel { id: parallel; objectName: "UpgradedCardParallel"; color: Theme.textSecondary; singleLine: true; Layout.alignment: Qt.AlignVCenter }
}
