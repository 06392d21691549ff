import QtQuick
import QtQuick.Layouts
import Vexlin

// An upgrade level of an upgradeable set: its title, what it adds and the gem of its trait.
AutoScrollCell {
    id: cell

    width: 1029
    height: 220

    SetLevelView { title: heading; description: body; unreleasedObjects: [soon]; button: tap; traitBadgeView: gem }

    Button {
        id: tap

        objectName: "LevelRow"
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        Accessible.name: heading.text

        Plate {}
        PressTint { pressed: tap.pressed; radius: Theme.radius }
        HStack {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.gap }
            spacing: Theme.gap

            Item {
                width: 96
                height: 96

                Rectangle { anchors.fill: parent; radius: 48; color: Theme.alpha(Theme.epic, Theme.tintOpacity) }
                Icon { id: stone; anchors.centerIn: parent; size: Theme.iconLarge; color: Theme.epic }
                UpgradableBadgeTrait {
                    id: gem
                    badgeImage: stone
                    badgeIcons: [Icons.circleOutline, Icons.circle, Icons.gem, Icons.star]
                }
            }
            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true

                Label { id: heading; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
                CaptionLabel { id: body; color: Theme.textSecondary; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
            }
            StatusTag { id: soon; term: "Sets/COMING_SOON"; color: Theme.warning; visible: false }
            Icon { source: Icons.chevronRight; color: Theme.textMuted; size: Theme.iconLarge }
        }
    }
}
