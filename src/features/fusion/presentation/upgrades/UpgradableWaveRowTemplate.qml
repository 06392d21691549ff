import QtQuick
import QtQuick.Layouts
import Vexlin

// One wave of the wave page, with a tick on the chosen one.
AutoScrollCell {
    id: cell

    width: parent ? parent.width : 1029
    height: Theme.rowHeight

    UpgradableWaveView { nameText: name; button: tap; selectedObjects: [tick] }

    PanelButton {
        id: tap

        objectName: "WaveRow"
        anchors.fill: parent

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            Label { id: name; singleLine: true; Layout.fillWidth: true }
            Icon { id: tick; source: Icons.check; size: Theme.iconLarge; color: Theme.accent; visible: false }
        }
    }
}
