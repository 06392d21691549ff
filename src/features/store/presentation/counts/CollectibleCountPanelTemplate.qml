import QtQuick
import Vexlin

// A panel of requirement rows, each the owned and required count of one thing in the met or not-met colour.
VStack {
    id: panel

    readonly property alias controller: logic

    spacing: Theme.gapSmall

    CollectibleCountPanel {
        id: logic

        collectibleCountTemplate: CollectibleCountItemTemplate {}
        collectibleCountAttach: panel
        collectibleCountMetColor: Theme.success
        collectibleCountNotMetColor: Theme.danger
        loadingScreen: loading
    }
    LoadingScreenController { id: loading; loadScreenArea: panel }
}
