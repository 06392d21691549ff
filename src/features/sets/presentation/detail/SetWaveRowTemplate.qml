import QtQuick
import QtQuick.Layouts
import Vexlin

// A wave of a set, or the row for all its waves.
AutoScrollCell {
    id: cell

    width: 1029
    height: Theme.rowHeight

    SetWaveView { title: heading; unreleasedObjects: [soon]; button: tap; claimableAwardIcon: award }

    Button {
        id: tap

        objectName: "WaveRow"
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        Accessible.name: heading.text

        Plate {}
        PressTint { pressed: tap.pressed; radius: Theme.radius }
        HStack {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.gap }
            spacing: Theme.gapSmall

            Icon { source: Icons.layers; color: Theme.accentLight; size: Theme.iconLarge }
            Label { id: heading; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
            StatusTag { id: soon; term: "Sets/COMING_SOON"; color: Theme.warning; visible: false }
            Icon { id: award; source: Icons.gift; color: Theme.gold; size: Theme.iconLarge; visible: false }
            Icon { source: Icons.chevronRight; color: Theme.textMuted; size: Theme.iconLarge }
        }
    }
}
