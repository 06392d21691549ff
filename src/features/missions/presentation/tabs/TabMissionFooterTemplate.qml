import QtQuick
import Vexlin

// The foot of a mission tab's cell: the button that folds the mission out, whose words and arrow follow the
// fold.
Item {
    implicitHeight: Theme.touchTarget
    anchors { left: parent ? parent.left : undefined; right: parent ? parent.right : undefined }

    TabMissionFooterView { rectTransformEnhanceable: fold; expansionButton: expand }
    Enhanceable { id: fold }

    TextButton {
        id: expand

        objectName: "ExpandMission"
        anchors.horizontalCenter: parent.horizontalCenter
        term: fold.level > 0.5 ? "Missions/HIDE_DETAILS" : "Missions/SHOW_DETAILS"
        trailingIcon: fold.level > 0.5 ? Icons.dropUp : Icons.dropDown
    }
}
