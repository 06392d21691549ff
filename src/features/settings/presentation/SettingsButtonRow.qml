import QtQuick
import QtQuick.Layouts
import Vexlin

// A settings row that is pressed. Its children are the row's item.
Item {
    id: rowObject

    property alias term: control.term
    property alias detailTerm: control.detailTerm
    property alias icon: control.icon
    property alias chevron: control.chevron
    readonly property alias control: control

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    Layout.fillWidth: true

    AppSettingButton { button: control }
    ListRow { id: control; anchors.fill: parent; padding: Theme.padding }
}
