import QtQuick
import Vexlin

// Live news that slides in at the top of any screen, one toaster at a time, with a button that clears a stack.
Canvas {
    objectName: "ToastersCanvas"
    sortOrder: 620

    ToasterManager { toasterController: controller }

    Item {
        id: area

        objectName: "ToasterArea"
        anchors { top: parent.top; left: parent.left; right: parent.right; topMargin: Theme.barHeight + Theme.gap; margins: Theme.margin }
        height: stack.height + clearAll.height + Theme.gapSmall
        opacity: 0

        CanvasGroup { id: group }
        ToasterController {
            id: controller

            view: areaView
            itemContainer: stack
            itemTemplate: ToasterItemTemplate {}
        }
        ToasterView {
            id: areaView

            canvasGroup: group
            clearAllButton: clearAll
            animator: areaMotion
            clearAllAnimator: clearAllMotion
            showTrigger: "Show"
            hideTrigger: "Hide"
            hideImmediateTrigger: "HideImmediate"
        }

        Animator {
            id: areaMotion

            AnimationClip { name: "Show"; duration: 0.25; opacity: 1; offsetY: 0 }
            AnimationClip { name: "Hide"; duration: 0.25; opacity: 0; offsetY: -Theme.gapHuge }
        }

        // Toasters lie on top of one another: the active one is the last child, drawn above the rest.
        Item {
            id: stack

            objectName: "ToasterStack"
            width: parent.width
            height: childrenRect.height
        }

        Animator {
            id: clearAllMotion

            AnimationClip { name: "Show"; target: clearAllSlot; duration: 0.2; opacity: 1 }
            AnimationClip { name: "Hide"; target: clearAllSlot; duration: 0.2; opacity: 0 }
            AnimationClip { name: "HideImmediate"; target: clearAllSlot; duration: 0; opacity: 0 }
        }
        Item {
            id: clearAllSlot

            anchors { top: stack.bottom; right: parent.right; topMargin: Theme.gapMedium }
            width: clearAll.implicitWidth
            height: clearAll.implicitHeight
            opacity: 0

            // Faded out, it lets taps through to the screen.
            SecondaryButton { id: clearAll; objectName: "ToasterClearAll"; anchors.fill: parent; enabled: clearAllSlot.opacity > 0.5; compact: true; term: "Notifications/TOASTER_CLEAR_ALL"; icon: Icons.checkAll }
        }
    }
}
