import QtQuick
import QtQuick.Layouts
import Vexlin

// The rounded badge most overlay widgets are drawn on. Its row holds the badge's content.
FlatBox {
    id: pill

    default property alias content: row.data
    property string attachKey
    property int priority: 0
    property color fill: Theme.alpha(Theme.surface, 0.88)
    property real sidePadding: 20
    property alias spacing: row.spacing

    height: 64
    implicitHeight: 64
    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
    radius: height / 2
    color: fill

    OrderedAttachPanelWidget { key: pill.attachKey; priority: pill.priority }
    // As wide as its content, in a column of marks too.
    PillWidthFit { pill: pill; row: row }
    HStack {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        spacing: 8
        leftPadding: pill.sidePadding
        rightPadding: pill.sidePadding
    }
}
