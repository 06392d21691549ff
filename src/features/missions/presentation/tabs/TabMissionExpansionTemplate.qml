import QtQuick
import QtQuick.Layouts
import Vexlin

// What a mission tab's cell folds out: the mission in full, then what it asks for, row by row.
ColumnLayout {
    anchors { left: parent ? parent.left : undefined; right: parent ? parent.right : undefined }
    spacing: Theme.gapSmall

    TabMissionExpansionView { extendedDescription: longText; collectibleCountPanel: requirements.controller }

    Divider { Layout.fillWidth: true }
    CaptionLabel { id: longText; objectName: "MissionLongDescription"; color: Theme.textSecondary; Layout.fillWidth: true }
    CollectibleCountPanelTemplate { id: requirements; objectName: "MissionRequirements"; Layout.fillWidth: true }
}
