import QtQuick
import Vexlin

// One trait badge: a look for each rarity, from common to legendary, and one for a rarity it does not know.
Item {
    width: Theme.iconMedium
    height: Theme.iconMedium

    TraitBadgeView { badge: [common, uncommon, rare, epic, legendary]; unknownBadge: unknown }

    Icon { id: common; anchors.fill: parent; source: Icons.star; color: Theme.common; visible: false }
    Icon { id: uncommon; anchors.fill: parent; source: Icons.star; color: Theme.uncommon; visible: false }
    Icon { id: rare; anchors.fill: parent; source: Icons.star; color: Theme.rare; visible: false }
    Icon { id: epic; anchors.fill: parent; source: Icons.star; color: Theme.epic; visible: false }
    Icon { id: legendary; anchors.fill: parent; source: Icons.star; color: Theme.legendary; visible: false }
    Icon { id: unknown; anchors.fill: parent; source: Icons.help; color: Theme.textMuted; visible: false }
}
