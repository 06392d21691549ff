import QtQuick
import Vexlin

// The mark of how a contest lets its lineup change: freely, a few times, or never; greyed once it is over.
Icon {
    id: icon

    readonly property alias controller: logic

    objectName: "ContestIcon"
    size: Theme.iconMedium
    source: Icons.contest
    tint: Theme.accent

    ContestIconView {
        id: logic

        swappingTypeIconImage: icon
        swappingTypeIcons: [
            ContestSwappingTypeIcons { type: 0; inProgressIconSprite: Icons.shuffle; completedIconSprite: Icons.checkCircle },
            ContestSwappingTypeIcons { type: 1; inProgressIconSprite: Icons.rotate; completedIconSprite: Icons.checkCircle },
            ContestSwappingTypeIcons { type: 2; inProgressIconSprite: Icons.bolt; completedIconSprite: Icons.checkCircle }
        ]
    }
}
