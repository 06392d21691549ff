import QtQuick
import QtQuick.Layouts
import Vexlin

// A tray that rises from the bottom of its parent. The finger drags it by its grip: a fling up raises it, a
// fling down closes it, and the background dims as it opens. Its children go into the tray.
Item {
    id: tray

    property alias controller: controller
    property alias initMargin: controller.initMargin
    property alias maxMargin: controller.maxMargin
    property alias allowClose: controller.allowClose
    property alias forceCloseAnimation: controller.forceCloseAnimation
    property alias hideOnNavigation: controller.hideOnNavigation
    property alias transitionTime: motion.transitionTime
    // Space around the content, and the grip's strip above it.
    property real padding: Theme.margin
    readonly property alias header: grip
    default property alias content: body.data

    objectName: "FloatingTray"
    anchors.fill: parent

    TransitionEnhanceable { id: motion; transitionTime: 0.45; ease: Ease.QuadraticOut }
    LayoutEnhanceable {
        id: margin

        synchronizer: motion
        layoutElement: spacerSize

        LayoutEnhanceableData { property: LayoutEnhanceableData.PreferredHeight }
    }
    EnhanceablePanel { id: panel; controller: motion }
    // Last, so that the parts it drives are awake before it hides the tray.
    FloatingPopupController {
        id: controller

        viewport: tray
        header: grip
        dragButton: grip
        spacerLayoutElement: spacerSize
        enhanceablePanel: panel
        layoutEnhanceable: margin
        transitionEnhanceable: motion
        backgroundCanvasGroup: dimming
    }

    Scrim {
        objectName: "TrayBackground"

        CanvasGroup { id: dimming; alpha: 0 }
    }
    VStack {
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "TraySpacer"

            LayoutElement { id: spacerSize; preferredHeight: controller.initMargin }
        }
        Item {
            objectName: "Tray"
            Layout.fillHeight: true

            Plate {
                color: Theme.raised
                radius: Theme.radiusSheet
                anchors.bottomMargin: -radius
            }
            DragButton {
                id: grip

                objectName: "TrayGrip"
                anchors { top: parent.top; left: parent.left; right: parent.right }
                // The whole grip answers presses and drags.
                clickCollider: grip
                height: Theme.touchTarget

                Rectangle {
                    anchors.centerIn: parent
                    width: Theme.touchTarget
                    height: Theme.gapSmall
                    radius: height / 2
                    color: Theme.track
                }
            }
            Item {
                id: body

                objectName: "TrayContent"
                anchors { top: grip.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
                anchors.leftMargin: tray.padding
                anchors.rightMargin: tray.padding
                anchors.bottomMargin: tray.padding
            }
        }
    }
}
