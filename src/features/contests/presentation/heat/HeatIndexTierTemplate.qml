import QtQuick
import QtQuick.Layouts
import Vexlin

// The heat tiers as two columns: their names, and the bonus each gives.
Panel {
    objectName: "HeatIndexTiers"
    Layout.fillWidth: true
    padding: Theme.padding

    HeatIndexTierView { tierDisplayText: names; tierBonusText: bonuses }

    HeadingLabel { term: "Contests/HEAT_INDEX"; singleLine: true; Layout.fillWidth: true }
    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        Label { id: names; objectName: "TierNames"; Layout.fillWidth: true }
        Label { id: bonuses; objectName: "TierBonuses"; color: Theme.success; horizontalAlignment: Text.AlignRight }
    }
}
