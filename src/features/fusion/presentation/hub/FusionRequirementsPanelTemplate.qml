import QtQuick
import Vexlin

// What a recipe asks for, as a row of requirements with plus signs between them.
Item {
    id: root

    readonly property alias panel: logic

    objectName: "FusionRequirements"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    FusionRequirementsRedeemableItemPanel {
        id: logic

        itemAttach: row
        itemTemplate: FusionRequirementItemViewTemplate {}
        maxItemOverlay: more
        keepOverlayLast: true
        isRemoveButtonVisible: false
    }

    HStack {
        id: row

        objectName: "Items"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapLarge

        IconTile {
            id: more

            objectName: "MoreItems"
            icon: Icons.more
            color: Theme.accent
            size: 96
            round: true
            visible: false
        }
    }
}
