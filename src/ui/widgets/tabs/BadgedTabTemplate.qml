import QtQuick
import QtQuick.Layouts
import Vexlin

// A tab of a feature's own tab row, with the number of things under it that wait.
Item {
    id: tab

    implicitWidth: row.implicitWidth + 2 * Theme.padding
    implicitHeight: Theme.touchTarget

    BadgedTab { id: logic; button: press; title: name; badge: rooster }

    Plate { anchors.fill: parent; radius: height / 2; highlighted: logic.selected; color: highlighted ? Theme.accentSoft : Theme.raised }
    HStack {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Label { id: name; textStyle: Theme.captionStrong; color: logic.selected ? Theme.accentLight : Theme.textSecondary; singleLine: true }
        Rectangle {
            implicitWidth: Math.max(Theme.iconSmall, count.implicitWidth + Theme.gapSmall * 2)
            implicitHeight: Theme.iconSmall
            radius: height / 2
            color: Theme.danger

            RoosterItem { id: rooster; numberText: count }
            Label { id: count; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
        }
    }
    Button { id: press; anchors.fill: parent; Accessible.name: name.text }
}
