import QtQuick
import Vexlin

// A row with a switch, which a tap anywhere flips.
NamedToggle {
    id: control

    property alias icon: row.icon
    property alias padding: row.padding
    property alias iconColor: row.iconColor
    property string detailTerm
    property string detail: detailTerm ? Loc.get(detailTerm) : ""
    readonly property alias label: row.label
    readonly property alias detailLabel: row.detailLabel

    implicitWidth: row.implicitWidth
    implicitHeight: row.rowHeight

    Accessible.name: row.label.text

    RowContent {
        id: row

        text: control.text
        detail: control.detail

        SwitchTrack { isOn: control.isOn; pressed: control.pressed }
    }
}
