import QtQuick
import Vexlin

// The overlay that covers the whole screen, and the pools of those that cover one area.
Canvas {
    objectName: "LoadingCanvas"
    sortOrder: 800

    LoadingManager {
        loadingScreen: fullScreen
        targetedLoadScreenPools: [dimmed, fitted, shimmering, covered, bare]
    }

    Item {
        id: fullScreen

        objectName: "FullScreenLoading"
        anchors.fill: parent
        visible: false

        LoadingScreen { overlay: scrim; loadAnimation: spinner; optionalLoadingTextBox: words; optionalLoadingText: words }

        // It stops the pointer at once, even where nothing is dimmed.
        Image { anchors.fill: parent; color: "transparent" }
        Item {
            anchors.fill: parent

            // A call that answers quickly is over before the screen has darkened.
            NumberAnimation on opacity { from: 0; to: 1; duration: Theme.smooth; easing.type: Easing.InQuad; running: fullScreen.visible }

            Scrim { id: scrim }
            Spinner { id: spinner; anchors.centerIn: parent; size: 144 }
            Label {
                id: words

                anchors { top: spinner.bottom; left: parent.left; right: parent.right; margins: Theme.gapHuge; topMargin: Theme.gapLarge }
                textStyle: Theme.bodyStrong
                centered: true
            }
        }
    }

    Item {
        objectName: "Pools"

        GameObjectPool { id: dimmed; poolObject: AreaLoadingTemplate {} }
        GameObjectPool { id: fitted; poolObject: AreaLoadingTemplate { spinnerSize: Math.min(108, width / 2, height / 2) } }
        GameObjectPool { id: shimmering; poolObject: ShimmerTemplate {} }
        GameObjectPool { id: covered; poolObject: AreaLoadingTemplate { color: Theme.background } }
        GameObjectPool { id: bare; poolObject: AreaLoadingTemplate { color: "transparent"; raycastTarget: false } }
    }
}
