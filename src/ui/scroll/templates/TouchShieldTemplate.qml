import QtQuick
import Vexlin

// An invisible button over a cell's content. While it is on, a tap centres the cell instead of reaching what
// the cell shows.
Item {
    anchors.fill: parent

    TouchShield { shieldButton: face }

    Button {
        id: face

        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: Loc.get("Scroll/SHOW_ITEM")
    }
}
