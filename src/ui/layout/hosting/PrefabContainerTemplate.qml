import QtQuick
import Vexlin

// A page of a popup's own back stack, with the transitions of a screen.
Item {
    id: container

    objectName: "PrefabContainer"
    anchors.fill: parent

    PrefabContainer { layoutContainer: transitions; root: container; layoutGroup: column }
    TransitionLayoutContainer { id: transitions; transitionAnimator: animator; transitionTrigger: relay }
    AnimationEventTrigger { id: relay }
    ContainerTransitions { id: animator; relay: relay }

    VerticalLayoutGroup { id: column; anchors.fill: parent }
}
