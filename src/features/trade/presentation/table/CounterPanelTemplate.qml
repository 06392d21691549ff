import QtQuick
import QtQuick.Layouts
import Vexlin

// The number of copies of a bulk trade's card, with a button to lower and one to raise it.
HStack {
    id: counter

    readonly property alias controller: controller

    spacing: Theme.gapSmall

    CounterPanel { id: controller; increaseButton: more; decreaseButton: fewer; counterText: count }

    IconButton { id: fewer; objectName: "FewerCopies"; term: "Trades/FEWER_COPIES"; icon: Icons.remove; filled: true }
    Label {
        id: count
        objectName: "CopyCount"
        textStyle: Theme.heading
        centered: true
        singleLine: true
        Layout.preferredWidth: 160
    }
    IconButton { id: more; objectName: "MoreCopies"; term: "Trades/MORE_COPIES"; icon: Icons.add; filled: true }
}
