import QtQuick
import Vexlin

// What a reward bundle holds, as a row of cells with a marker for those that did not fit.
Item {
    id: root

    readonly property alias panel: logic
    // Whether each reward shows its amount or name under its picture; a view that names a single reward
    // on a line of its own turns it off.
    property bool showsAmounts: true
    // A caption over the cells, where the view says whose they are; none by default.
    property alias captionTerm: caption.term
    // A button over the cells that the panel's owner hears when it is tapped; none by default.
    property alias overlayButton: logic.overlayButton

    objectName: "RedeemableItemPanel"
    implicitWidth: row.implicitWidth
    implicitHeight: row.y + row.implicitHeight

    RedeemableItemPanel {
        id: logic

        itemAttach: row
        itemTemplate: RedeemableItemViewTemplate { showsText: root.showsAmounts }
        maxItemOverlay: more
        keepOverlayLast: true
        isRemoveButtonVisible: false
    }

    OverlineLabel {
        id: caption

        anchors { left: parent.left; right: parent.right }
        color: Theme.textSecondary
        visible: term !== ""
    }
    HStack {
        id: row

        objectName: "Items"
        // Under a caption the cells start where it does, as a row of single cards does; alone they are centred.
        x: caption.visible ? 0 : (parent.width - width) / 2
        y: caption.visible ? caption.height + Theme.gapTiny : 0
        spacing: Theme.gapSmall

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
