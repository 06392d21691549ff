import QtQuick
import QtQuick.Layouts
import Vexlin

// One cell of a mission tab: the parts of the look its mission takes go into the head, the fold-out and
// the foot; the look also tints the cell and its stripe.
RecycleScrollCell {
    id: cell

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: column.implicitHeight + 2 * Theme.padding

    TabMissionItemView {
        baseAttach: head
        expansionAttach: more
        footerAttach: foot
        backgroundImage: back
        outlineImage: stripe
        enhanceablePanel: folding
        transitionEnhanceable: unfold
    }
    EnhanceablePanel { id: folding; controller: unfold }
    TransitionEnhanceable { id: unfold; transitionTime: 0.2 }

    Image { id: back; objectName: "MissionCellBackground"; anchors.fill: parent; radius: Theme.radius; color: Theme.raised }
    Image {
        id: stripe

        objectName: "MissionCellOutline"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; topMargin: Theme.radius; bottomMargin: Theme.radius }
        width: Theme.gapSmall
        radius: width / 2
        color: Theme.textMuted
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
        spacing: Theme.gapSmall

        Item { id: head; implicitHeight: childrenRect.height; Layout.fillWidth: true }
        Item {
            id: more

            objectName: "MissionExpansion"
            implicitHeight: childrenRect.height * unfold.level
            visible: unfold.level > 0
            opacity: unfold.level
            clip: unfold.level < 1
            Layout.fillWidth: true
        }
        Item { id: foot; objectName: "MissionFooter"; implicitHeight: childrenRect.height; Layout.fillWidth: true }
    }
}
