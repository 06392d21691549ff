import QtQuick
import Vexlin

// A small stack of cards that turns every few seconds: the shown card in front, the next one behind a line.
Item {
    id: area

    readonly property alias controller: cycler

    implicitWidth: 420
    implicitHeight: 590

    CardCyclerWidget {
        id: cycler

        attachPoint: stack
        loadingScreen: loading
        terminator: line
        invalidCollectibleMark: missing
        invalidNextCollectibleMark: missingNext
        shift: 24
    }
    LoadingScreenController { id: loading; loadScreenArea: area }

    Item {
        id: stack

        anchors.fill: parent

        Rectangle { id: missingNext; width: stack.width; height: stack.height; radius: Theme.radius; color: Theme.control; visible: false }
        Rectangle { id: line; width: stack.width; height: Theme.stroke; color: Theme.accent; visible: false }
        Rectangle {
            id: missing

            width: stack.width
            height: stack.height
            radius: Theme.radius
            color: Theme.raised
            visible: false

            Icon { anchors.centerIn: parent; source: Icons.brokenImage; size: Theme.iconHuge }
        }
    }
}
