import QtQuick
import QtQuick.Layouts
import Vexlin

// A settings row with a switch. Its children are the row's item; `nested` shows only while it is on.
Item {
    id: rowObject

    property alias term: control.term
    property alias detailTerm: control.detailTerm
    property alias icon: control.icon
    property list<Item> nested
    readonly property alias control: control

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    Layout.fillWidth: true

    AppSettingToggle { toggle: control; nestingObjects: rowObject.nested }
    DesignToggle { id: control; anchors.fill: parent; padding: Theme.padding }
}
