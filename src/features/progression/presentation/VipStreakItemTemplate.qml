import QtQuick
import Vexlin

// One day of the login streak: filled once passed, outlined today, faint to come.
Item {
    implicitWidth: 112
    implicitHeight: 112

    VipStreakItemView { tierLevelText: day; pastStreakToggle: past; currentStreakToggle: today; futureStreakToggle: coming }
    ObjectTogglePropertyField { id: past; showIfTrue: [passed] }
    ObjectTogglePropertyField { id: today; showIfTrue: [current] }
    ObjectTogglePropertyField { id: coming; showIfTrue: [future] }

    Rectangle { id: passed; objectName: "StreakPassed"; anchors.fill: parent; radius: width / 2; color: Theme.accent; visible: false }
    Rectangle { id: current; objectName: "StreakCurrent"; anchors.fill: parent; radius: width / 2; color: "transparent"; border.color: Theme.gold; border.width: 6; visible: false }
    Rectangle { id: future; objectName: "StreakFuture"; anchors.fill: parent; radius: width / 2; color: Theme.raised; visible: false }
    Label { id: day; anchors.centerIn: parent; textStyle: Theme.bodyStrong; color: Theme.white; singleLine: true }
}
