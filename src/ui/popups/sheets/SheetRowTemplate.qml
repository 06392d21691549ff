import QtQuick
import QtQuick.Layouts
import Vexlin

// One row of a bottom sheet: an icon, its words and a mark or an arrow on the right.
DesignButton {
    id: row

    objectName: "SheetRow"
    implicitHeight: Theme.rowHeight
    texts: [words]
    icons: [leading, trailing]
    opacity: usable ? 1 : Theme.disabledOpacity
    Layout.fillWidth: true

    Accessible.name: words.text

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.surface }
    PressTint { pressed: row.pressed; radius: Theme.radius }
    HStack {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
        spacing: Theme.gap

        IconSlot { id: leading; size: Theme.iconLarge; tint: Theme.accentLight }
        Label { id: words; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
        IconSlot { id: trailing; size: Theme.iconMedium; tint: Theme.accent }
    }
}
