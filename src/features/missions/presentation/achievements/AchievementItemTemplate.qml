import QtQuick
import QtQuick.Layouts
import Vexlin

// One medal of the list: its badge, title and progress, and the day it was won; a tap opens it.
AutoScrollCell {
    id: cell

    width: parent ? parent.width : 1029
    height: 220

    AchievementItemView { title: name; progressText: progress; viewButton: open; completionDateText: won }

    Plate {}
    Button { id: open; objectName: "OpenAchievement"; anchors.fill: parent; Accessible.name: name.text }

    HStack {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        Rectangle {
            implicitWidth: 120
            implicitHeight: 120
            radius: 60
            color: Theme.accentSoft
            Layout.alignment: Qt.AlignVCenter

            Icon { anchors.centerIn: parent; source: Icons.star; color: Theme.gold; size: Theme.iconLarge }
        }
        VStack {
            spacing: Theme.gapTiny
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            Label { id: name; objectName: "AchievementTitle"; textStyle: Theme.bodyStrong; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
            CaptionLabel { id: progress; objectName: "AchievementProgress"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
            CaptionLabel { id: won; objectName: "AchievementUnlocked"; color: Theme.success; singleLine: true; visible: false; Layout.fillWidth: true }
        }
    }
}
