import QtQuick
import QtQuick.Layouts
import Vexlin

// One tier of a pack's odds: a strip of its colour, its name and its chance.
Item {
    implicitHeight: Theme.compactHeight

    OddsBlade { tierText: tier; percentText: percent; backgroundImage: strip }

    Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.control }
    Rectangle {
        id: strip

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Theme.gap
        radius: Theme.radiusSmall
    }
    HStack {
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gap }

        Label { id: tier; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
        Label { id: percent; textStyle: Theme.bodyStrong; singleLine: true }
    }
}
