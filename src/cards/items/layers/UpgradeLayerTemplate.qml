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
        // Along the art's top, where the corner's marks stand one under the other: the bottom of the art carries
        // the card's name. A long badge starts under the count, as the other marks there do.
        attachKey: "top_left"
        priority: 1
        // Tight, so that a fully upgraded card's badge fits the width of a small card.
        sidePadding: 12
        spacing: 4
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
                    width: 28
                    height: 28
                    UpgradableBadgeTrait {
                        badgeImage: gem
                        badgeIcons: [Icons.circleOutline, Icons.circle, Icons.gem, Icons.gem, Icons.star, Icons.star, Icons.crown]
                        brokenStreakObjects: [broken]
                    }
                    Icon { id: gem; anchors.centerIn: parent; size: 26; color: Theme.white }
                    Rectangle { id: broken; anchors { right: parent.right; bottom: parent.bottom } width: 10; height: 10; radius: 5; color: Theme.danger; visible: false }
                }
            }
        }
        Icon { id: arrow; source: Icons.upgrade; size: 28; color: Theme.textOnAccent }
        Label { id: level; objectName: "UpgradeLevel"; textStyle: Theme.captionStrong; color: Theme.textOnAccent; singleLine: true }
        HStack { id: traits; objectName: "UpgradeTraits"; height: 28; spacing: 2 }
        Icon { id: streakMark; source: Icons.starHalf; size: 24; color: Theme.gold; visible: false }
        Icon { id: finalMark; source: Icons.star; size: 24; color: Theme.gold; visible: false }
    }
}
