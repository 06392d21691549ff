import QtQuick
import QtQuick.Layouts
import Vexlin

// One row of the upgrade confirmation: a level's heading, or a card's name with the tokens it costs or earns.
AutoScrollCell {
    id: cell

    width: parent ? parent.width : 1029
    height: Theme.compactHeight

    UpgradeCollectibleView { nameText: name; tokensText: tokens; tokenGraphic: mark }

    HStack {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapSmall

        Label { id: name; singleLine: true; Layout.fillWidth: true }
        Label { id: tokens; singleLine: true }
        Icon { id: mark; source: Icons.circle; size: Theme.iconSmall; color: Theme.white }
    }
}
