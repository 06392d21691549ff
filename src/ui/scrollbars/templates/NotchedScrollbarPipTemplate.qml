import QtQuick
import Vexlin

// One pip of a carousel's bar: a dot, wider and in the accent while its item is centred.
Item {
    implicitWidth: Theme.iconLarge
    implicitHeight: Theme.iconLarge

    NotchedScrollbarPip { id: pip; selectedRoot: on; unselectedRoot: off; button: face }

    Button {
        id: face

        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: Loc.get("Scroll/SHOW_ITEM")
    }

    Rectangle {
        id: off

        anchors.centerIn: parent
        width: Theme.gap
        height: width
        radius: width / 2
        color: Theme.alpha(Theme.white, Theme.disabledOpacity)
        enabled: false
    }

    Rectangle {
        id: on

        anchors.centerIn: parent
        width: Theme.gapHuge / 2
        height: Theme.gap
        radius: height / 2
        color: Theme.accent
        enabled: false
    }
}
