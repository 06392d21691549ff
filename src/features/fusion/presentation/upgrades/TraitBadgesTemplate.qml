import QtQuick
import QtQuick.Layouts
import Vexlin

// A row of trait badges, one per trait, in the colour of the trait's rarity.
HStack {
    id: row

    readonly property alias controller: controller

    spacing: Theme.gapTiny

    TraitBadgesView {
        id: controller

        badgeViewTemplate: TraitBadgeTemplate {}
        container: row
    }
}
