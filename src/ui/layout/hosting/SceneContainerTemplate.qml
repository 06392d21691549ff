import QtQuick
import Vexlin

// One screen of a scene popup's tray: its canvases come in under the content, and a little room at the
// bottom when the tray has no close button.
Item {
    id: container

    objectName: "SceneContainer"
    anchors.fill: parent

    SceneContainer {
        loadingScreenController: loading
        root: content
        layoutContainer: transitions
        bottomPanel: bottomIndent
        layoutGroup: column
        objectsToShowOnNavigation: [shade]
    }
    LoadingScreenController { id: loading; loadScreenArea: content }
    TransitionLayoutContainer { id: transitions; transitionAnimator: animator; transitionTrigger: relay }
    AnimationEventTrigger { id: relay }
    ContainerTransitions { id: animator; relay: relay }

    VerticalLayoutGroup {
        id: column

        anchors.fill: parent

        Item { id: content; objectName: "Content"; LayoutElement { flexibleHeight: 1 } }
        Item { objectName: "BottomIndent"; LayoutElement { id: bottomIndent; minHeight: Theme.margin } }
    }
    // Keeps touches off the screen while it comes and goes.
    Image { id: shade; anchors.fill: parent; color: "transparent"; visible: false }
}
