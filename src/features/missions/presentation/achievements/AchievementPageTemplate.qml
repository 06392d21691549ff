import QtQuick
import QtQuick.Layouts
import Vexlin

// One medal in full, as a page of the medal detail.
SnapScrollCell {
    id: cell

    width: 900
    height: 1100
    scale: selected ? 1 : 0.9
    opacity: selected ? 1 : 0.6

    AchievementItemController { achievementItemView: view }
    AchievementItemView { id: view; title: name; progressText: progress; completionDateText: won }

    Plate {}

    VStack {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        spacing: Theme.gap

        Rectangle {
            implicitWidth: 320
            implicitHeight: 320
            radius: 160
            color: Theme.accentSoft
            Layout.alignment: Qt.AlignHCenter

            Icon { anchors.centerIn: parent; source: Icons.star; color: Theme.gold; size: 160 }
        }
        HeadingLabel { id: name; objectName: "AchievementPageTitle"; centered: true; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
        Label { id: progress; objectName: "AchievementPageProgress"; centered: true; singleLine: true; Layout.fillWidth: true }
        CaptionLabel { id: won; objectName: "AchievementPageUnlocked"; centered: true; color: Theme.success; singleLine: true; visible: false; Layout.fillWidth: true }
    }
}
