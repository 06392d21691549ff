import QtQuick
import Vexlin

// A search button at the right end of a bar, from which the field unfolds. Code holds it as an
// `EnhanceableSearchbar` or an `EnhanceablePanel`, and its `box.searchbar` as a `Searchbar`.
SceneObject {
    id: control

    property alias placeholderTerm: box.placeholderTerm
    property alias searchHistoryPanel: folding.searchHistoryPanel
    readonly property alias box: box
    // From 0 while it is closed to 1, for fading out what the field covers.
    readonly property real openness: opening.level

    implicitWidth: 600
    implicitHeight: Theme.buttonHeight

    TransitionEnhanceable { id: opening; transitionTime: Theme.smooth / 1000 }
    EnhanceablePanel { id: panel; controller: opening; toggleButton: toggle }
    EnhanceableSearchbar { id: folding; searchbar: box.searchbar; enhanceablePanel: panel }

    SearchBox {
        id: box
        anchors.right: toggle.left
        anchors.rightMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        width: height + (control.width - toggle.width - Theme.gapSmall - height) * control.openness
        opacity: control.openness
        visible: !panel.minimized || control.openness > 0
        clip: control.openness < 1
    }
    IconButton {
        id: toggle
        objectName: "ToggleSearch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        term: panel.minimized ? "Search/PLACEHOLDER" : "Search/CLOSE"
        icon: panel.minimized ? Icons.search : Icons.chevronRight
    }
}
