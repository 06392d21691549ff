import QtQuick
import QtQuick.Layouts
import Vexlin

// A season's level badge beside its experience bar and the points within the level.
Item {
    id: root

    readonly property alias animation: animator
    property alias valueVisible: value.visible

    implicitWidth: 300
    implicitHeight: 72

    ProgressionProgressBarAnimation { id: animator; levelText: level; valueText: value; bonusStar: star }

    Rectangle {
        id: badge

        objectName: "LevelBadge"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 64
        height: 64
        radius: 32
        color: Theme.accent
        scale: animator.levelingUp ? 1.12 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Label { id: level; objectName: "LevelNumber"; anchors.centerIn: parent; textStyle: Theme.bodyStrong; color: Theme.white; singleLine: true }
        Icon { id: star; anchors.right: parent.right; anchors.bottom: parent.bottom; source: Icons.star; color: Theme.gold; size: Theme.iconSmall; visible: false }
    }
    VStack {
        anchors { left: badge.right; leftMargin: Theme.gapSmall; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapTiny

        ProgressBar { objectName: "XpBar"; value: animator.fill; Layout.fillWidth: true }
        CaptionLabel { id: value; objectName: "XpValue"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
    }
}
