import QtQuick
import QtQuick.Layouts
import Vexlin

// One tier tab of a direct-purchase product: its name on its colour, and its price; the selected tab is
// underlined and cannot be pressed again.
DesignButton {
    id: tab

    // The tier's name term and colour; a custom name or colour from the server replaces them on a default tab.
    property string nameTerm: "-"
    property color tint: Theme.control
    // Dark words on a light tier colour, light ones on a dark.
    readonly property color ink: face.color.hslLightness > 0.6 ? Theme.textOnAccent : Theme.text

    implicitWidth: 300
    implicitHeight: 180
    Layout.fillWidth: true
    Layout.minimumWidth: implicitWidth
    Accessible.name: name.text

    SideBarButton {
        button: tab
        nameTerm: tab.nameTerm
        text: price
        gemImage: gem
        coinImage: coin
        costRoot: cost
        image: face
        label: name
        highlight: mark
    }

    Rectangle { id: face; anchors.fill: parent; radius: Theme.radius; color: tab.tint; opacity: tab.usable ? 0.7 : 1 }
    VStack {
        anchors.centerIn: parent
        spacing: Theme.gapTiny

        Label { id: name; term: tab.nameTerm === "-" ? "" : tab.nameTerm; textStyle: Theme.bodyStrong; singleLine: true; centered: true; color: tab.ink }
        HStack {
            id: cost

            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignHCenter

            Icon { id: coin; source: Icons.coin; size: Theme.iconSmall }
            Icon { id: gem; source: Icons.gem; size: Theme.iconSmall; tint: Theme.gem }
            Label { id: price; textStyle: Theme.caption; singleLine: true; color: tab.ink }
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
