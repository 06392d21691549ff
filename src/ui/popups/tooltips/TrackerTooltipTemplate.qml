import QtQuick
import QtQuick.Layouts
import Vexlin

// A tooltip that points at an element: its body beside the element with a tail towards it, an arrow, and a
// scrim of four pieces that dims all but the element.
Item {
    id: root

    objectName: "TrackerTooltip"
    anchors.fill: parent
    visible: false

    TrackerTooltipPanel {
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
        panel: body
        panelOffset: Theme.gapMedium
        panelTail: tail
        tailRotationRoot: tailShape
        arrowAttach: arrowPlace
        scrims: [above, below, left, right]
        inputBlocker: blocker
        pointerEventMediator: touchArea
        parent: root
        viewport: safeArea
    }
    AnimationEventTrigger { id: relay }
    Animator {
        id: motion

        AnimationClip { name: "In"; duration: 0.2; target: body; opacity: [0, 1]; onEnded: relay.TriggerAnimation() }
    }

    RectTransformAttach { id: arrowPlace; rectTransform: arrow; attachLocation: RectLocation.UpperCenter; offsetLocation: RectLocation.LowerCenter; offset: Qt.vector2d(0, Theme.gapSmall) }
    RectTransformAttach { id: above; rectTransform: abovePiece; attachLocation: RectLocation.UpperCenter; offsetLocation: RectLocation.LowerCenter }
    RectTransformAttach { id: below; rectTransform: belowPiece; attachLocation: RectLocation.LowerCenter; offsetLocation: RectLocation.UpperCenter }
    RectTransformAttach { id: left; rectTransform: leftPiece; attachLocation: RectLocation.MiddleLeft; offsetLocation: RectLocation.MiddleRight; matchHeight: true }
    RectTransformAttach { id: right; rectTransform: rightPiece; attachLocation: RectLocation.MiddleRight; offsetLocation: RectLocation.MiddleLeft; matchHeight: true }

    // Stops the touches meant for the screen below.
    Image { id: blocker; objectName: "TooltipInputBlocker"; anchors.fill: parent; color: "transparent" }
    // The margins within which the body stays.
    Item { id: safeArea; anchors.fill: parent; anchors.margins: Theme.margin }

    Rectangle { id: abovePiece; width: 4000; height: 4000; color: Theme.alpha(Theme.sunken, Theme.scrimOpacity); visible: false }
    Rectangle { id: belowPiece; width: 4000; height: 4000; color: Theme.alpha(Theme.sunken, Theme.scrimOpacity); visible: false }
    Rectangle { id: leftPiece; width: 4000; height: 100; color: Theme.alpha(Theme.sunken, Theme.scrimOpacity); visible: false }
    Rectangle { id: rightPiece; width: 4000; height: 100; color: Theme.alpha(Theme.sunken, Theme.scrimOpacity); visible: false }

    // Takes the touches on the element and hands them to whoever the tooltip names.
    Image {
        id: touchArea

        objectName: "TooltipTouchArea"
        width: 100
        height: 100
        color: "transparent"
        visible: false

        PointerEventMediator {}
    }
    Icon { id: arrow; objectName: "TooltipArrow"; source: Icons.arrowDown; size: Theme.iconHuge; color: Theme.accentLight; visible: false }

    VStack {
        id: body

        objectName: "TooltipBody"
        width: Math.min(root.width - 2 * Theme.margin, 760)
        padding: Theme.padding
        spacing: Theme.gap
        visible: false

        Plate { color: Theme.raised; radius: Theme.radiusLarge }
        Shadow {}
        Item {
            id: tail

            objectName: "TooltipTail"
            width: 44
            height: 44
            visible: false
            LayoutElement { ignoreLayout: true }

            Item {
                id: tailShape

                anchors.fill: parent
                clip: true

                Rectangle {
                    x: parent.width / 2 - width / 2
                    y: parent.height - height / 2
                    width: parent.width / Math.SQRT2
                    height: width
                    rotation: 45
                    color: Theme.raised
                }
            }
        }
        VStack { id: blocks; spacing: Theme.gapSmall }
        TextButton { id: close; objectName: "TooltipClose"; term: "Tooltips/GOT_IT"; Layout.alignment: Qt.AlignRight }
    }
}
