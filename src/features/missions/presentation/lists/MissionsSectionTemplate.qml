import QtQuick
import QtQuick.Layouts
import Vexlin

// One section of the sectioned missions list: its title and the time left in its period above its
// missions, which fold away under the title.
Panel {
    id: section

    readonly property alias view: view

    padding: Theme.padding
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    MissionsView {
        id: view

        title: heading
        timer: countdown
        listRoot: list
        emptyRoot: empty
        itemParent: list
        missionViewTemplate: MissionItemTemplate {}
        expandablePanel: folding
    }
    EnhanceablePanel { id: folding; controller: unfold; toggleButton: toggle; minimized: false }
    TransitionEnhanceable { id: unfold; transitionTime: 0.2; level: 1 }
    TimerView { id: countdown; timeRemaining: time }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        TitleLabel { id: heading; objectName: "MissionSectionTitle"; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
        CaptionLabel { id: time; objectName: "MissionSectionTime"; color: Theme.textSecondary; singleLine: true }
        IconButton { id: toggle; objectName: "FoldMissionSection"; term: folding.minimized ? "Missions/SHOW_DETAILS" : "Missions/HIDE_DETAILS"; icon: folding.minimized ? Icons.chevronDown : Icons.chevronUp }
    }
    VStack {
        id: list

        objectName: "MissionSectionList"
        spacing: Theme.gapSmall
        visible: false
        opacity: unfold.level
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight * unfold.level
        clip: unfold.level < 1
    }
    CaptionLabel { id: empty; objectName: "MissionSectionEmpty"; term: "Missions/NO_SECTION_MISSIONS"; color: Theme.textMuted; visible: false; Layout.fillWidth: true }
}
