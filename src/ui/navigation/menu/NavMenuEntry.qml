import QtQuick
import QtQuick.Layouts
import Vexlin

// An entry of the navigation menu. Its feature key decides whether it is shown, inert or hidden.
Item {
    id: entry

    // What an entry shows before its end, such as a feature's own look.
    default property alias items: row.items
    property alias icon: row.icon
    property alias term: row.term
    property alias feature: custom.name
    readonly property alias button: row
    readonly property alias custom: custom

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Layout.fillWidth: true

    CustomButton { id: custom; button: row; text: row.label }
    ListRow { id: row; anchors.fill: parent; chevron: false }
}
