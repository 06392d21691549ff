import QtQuick
import Vexlin

// A collector's rating in stars, with the number of ratings beside it.
HStack {
    id: rating

    readonly property alias controller: controller

    spacing: Theme.gapTiny

    RatingStars { id: controller; m_StarFills: [one.fill, two.fill, three.fill, four.fill, five.fill]; ratingCount: count }

    component Star: Item {
        readonly property alias fill: gold

        width: Theme.iconMedium
        height: Theme.iconMedium

        Icon { anchors.fill: parent; source: Icons.starOutline; tint: Theme.textMuted }
        Image {
            id: gold
            anchors.fill: parent
            source: Icons.star
            fit: RawImage.Contain
            color: Theme.gold
            raycastTarget: false
        }
    }

    Star { id: one }
    Star { id: two }
    Star { id: three }
    Star { id: four }
    Star { id: five }
    Label { id: count; textStyle: Theme.caption; color: Theme.textSecondary; singleLine: true; leftPadding: Theme.gapSmall }
}
