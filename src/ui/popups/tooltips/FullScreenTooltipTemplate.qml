import QtQuick
import QtQuick.Layouts
import Vexlin

// A tooltip in the middle of the screen: a title, a subtitle, its blocks (scrolling when they are many) and a
// close button.
Item {
    id: root

    objectName: "FullScreenTooltip"
    anchors.fill: parent
    visible: false

    FullScreenTooltipPanel {
        blockAttach: blocks
        tooltipBlocks: [
            TooltipBlockPair { type: Tooltip.Title; block: TooltipTitleBlockTemplate {} },
            TooltipBlockPair { type: Tooltip.Body; block: TooltipBodyBlockTemplate {} },
            TooltipBlockPair { type: Tooltip.Image; block: TooltipImageBlockTemplate {} },
            TooltipBlockPair { type: Tooltip.Divider; block: TooltipDividerBlockTemplate {} },
            TooltipBlockPair { type: Tooltip.ButtonGroup; block: TooltipButtonBlockTemplate {} },
            TooltipBlockPair { type: Tooltip.Prefab; block: TooltipPrefabBlockTemplate {} }
        ]
        animator: motion
        animationTrigger: relay
        closeButton: close
        closeText: close.label
        defaultCloseTerm: "Tooltips/GOT_IT"
        layout: size
        maxLayoutHeight: 1700
        scrollView: scroller
        titleRoot: heading
        title: heading
        subtitleRoot: subheading
        subtitle: subheading
    }
    AnimationEventTrigger { id: relay }
    Animator {
        id: motion

        AnimationClip {
            name: "In"
            duration: 0.24
            target: card
            opacity: [0, 1]
            scale: [0.94, 1]
            onEnded: relay.TriggerAnimation()
        }
    }

    Scrim {}
    Item {
        id: card

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: Math.max(size.minHeight, 0)

        LayoutElement { id: size; minHeight: 720 }
        Plate { color: Theme.raised; radius: Theme.radiusSheet }
        VStack {
            id: header

            anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.padding }
            spacing: Theme.gapSmall

            TitleLabel { id: heading; objectName: "TooltipHeading"; Layout.fillWidth: true }
            CaptionLabel { id: subheading; objectName: "TooltipSubheading"; color: Theme.textMuted; Layout.fillWidth: true }
        }
        ScrollRect {
            id: scroller

            // A tip closed by a tap anywhere has no button to leave room for.
            anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: close.visible ? close.top : parent.bottom }
            // A tip of a title and a subtitle alone keeps no room for blocks it does not have.
            anchors.topMargin: blocks.visibleChildren.length > 0 ? Theme.gap : 0
            anchors.bottomMargin: close.visible ? Theme.gap : 0
            clip: true

            VStack {
                id: blocks

                width: scroller.width
                padding: visibleChildren.length > 0 ? Theme.padding : 0
                spacing: Theme.gap
            }
        }
        PrimaryButton {
            id: close

            objectName: "TooltipClose"
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.padding }
            term: "Tooltips/GOT_IT"

            // The back key closes the tooltip, as it does any other sheet over the screen, rather than
            // leaving the screen beneath it.
            BackButtonTrigger {}
        }
    }
}
