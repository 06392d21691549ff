import QtQuick
import Vexlin

// The upgrade badge of an upgradable card, shown on its slab: its level, and a gem for each trait it gained,
// marked where a trait broke the streak.
Item {
    anchors.fill: parent
    DisplayableItemUpgradeLayer {
        widgetGroups: [CollectibleLayerWidgetGroup { widget: badge; configurations: [1] }]
        badgePanel: panel
    }
    LayerPill {
        id: badge
        objectName: "UpgradeBadge"
        attachKey: "bottom_left"
        priority: 5
        fill: Theme.alpha(Theme.accent, 0.9)

        UpgradableBadgePanel {
            id: panel
            levelText: level
            traitLayoutGroup: traits
            layoutSpacingDefault: 2
            layoutSpacingFinal: 6
            tintObjects: [arrow]
            finalObjects: [finalMark]
            streakObjects: [streakMark]
            traitTemplate: Component {
                Item {
                    width: 36
                    height: 36
                    UpgradableBadgeTrait {
                        badgeImage: gem
                        badgeIcons: [Icons.circleOutline, Icons.circle, Icons.gem, Icons.gem, Icons.star, Icons.star, Icons.crown]
                        brokenStreakObjects: [broken]
                    }
                    Icon { id: gem; anchors.centerIn: parent; size: 32; color: Theme.white }
                    Rectangle { id: broken; anchors { right: parent.right; bottom: parent.bottom } width: 12; height: 12; radius: 6; color: Theme.danger; visible: false }
                }
            }
        }
        Icon { id: arrow; source: Icons.upgrade; size: 40; color: Theme.textOnAccent }
        Label { id: level; objectName: "UpgradeLevel"; textStyle: Theme.captionStrong; color: Theme.textOnAccent; singleLine: true }
        HStack { id: traits; objectName: "UpgradeTraits"; height: 36; spacing: 2 }
        Icon { id: streakMark; source: Icons.starHalf; size: 32; color: Theme.gold; visible: false }
        Icon { id: finalMark; source: Icons.star; size: 32; color: Theme.gold; visible: false }
    }
}
