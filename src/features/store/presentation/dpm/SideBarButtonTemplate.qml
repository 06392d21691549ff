import QtQuick
import QtQuick.Layouts
import Vexlin

// One tier tab of a direct-purchase product: its name on its colour, and its price; the selected tab is
// underlined and cannot be pressed again.
DesignButton {
    id: tab

    implicitWidth: 300
    implicitHeight: 180
    Accessible.name: name.text

    SideBarButton {
        button: tab
        text: price
        gemImage: gem
        coinImage: coin
        costRoot: cost
        image: face
        label: name
        highlight: mark
    }

    Rectangle { id: face; anchors.fill: parent; radius: Theme.radius; color: Theme.control; opacity: tab.usable ? 0.7 : 1 }
    VStack {
        anchors.centerIn: parent
        spacing: Theme.gapTiny

        Label { id: name; textStyle: Theme.bodyStrong; singleLine: true; centered: true }
        HStack {
            id: cost

            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignHCenter

            Icon { id: coin; source: Icons.coin; size: Theme.iconSmall }
            Icon { id: gem; source: Icons.gem; size: Theme.iconSmall; tint: Theme.gem }
            Label { id: price; textStyle: Theme.caption; singleLine: true }
        }
    }
    Rectangle {
        id: mark

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.stroke
        color: Theme.accent
        visible: false
    }
}
