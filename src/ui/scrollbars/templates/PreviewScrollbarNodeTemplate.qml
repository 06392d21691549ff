import QtQuick
import Vexlin

// One stop of a preview bar: its short name, lit while the finger is over it.
Item {
    PreviewScrollbarNode { text: name; highlight: lit }

    FlatBox {
        id: lit

        anchors { fill: parent; margins: Theme.gapTiny }
        // The indicator's own shape, so that the two nest when it stands on the lit stop.
        radius: height / 2
        color: Theme.accentSoft
        visible: false
    }

    OverlineLabel {
        id: name

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        centered: true
        singleLine: true
        // Many stops leave each little room.
        autoSize: true
        fontSizeMin: Theme.micro.minSize
        color: Theme.textSecondary
    }
}
