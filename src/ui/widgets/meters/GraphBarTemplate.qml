import QtQuick
import Vexlin

// One bar of a graph: in the accent above the zero line, muted below, outlined while it is selected.
Button {
    id: column

    // The bars share the row, up to a width that still reads as a bar.
    width: parent ? Math.min(120, (parent.width - parent.spacing * (parent.children.length - 1)) / parent.children.length) : 72
    height: parent ? parent.height : 400

    Accessible.role: Accessible.Button

    DynamicGraphBar { bar: fill; button: column; defaultRoot: plain; selectedRoot: chosen }

    Rectangle {
        id: fill
        anchors { left: parent.left; right: parent.right }
        radius: Theme.radiusSmall / 2
        // Code hangs a negative bar from its top. Losses are muted, as red may be an edition's accent.
        color: transformOrigin === Item.TopLeft ? Theme.textMuted : Theme.accent

        Rectangle { id: plain; anchors.fill: parent; radius: parent.radius; color: Theme.alpha(Theme.background, 0.25) }
        Rectangle { id: chosen; anchors.fill: parent; radius: parent.radius; color: "transparent"; border.color: Theme.text; border.width: Theme.hairline; visible: false }
    }
}
