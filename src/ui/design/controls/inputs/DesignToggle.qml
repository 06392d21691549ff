import QtQuick
import Vexlin

// A row with a switch that can be tapped or dragged. Code holds it as a `ToggleButtonPresenter`.
// Slots: title, detail.
Button {
    id: control

    property string term
    property string detailTerm
    property alias icon: row.icon
    property alias padding: row.padding
    readonly property bool isOn: lever.value > 0

    implicitWidth: row.implicitWidth
    implicitHeight: row.rowHeight
    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.CheckBox
    Accessible.name: row.text
    Accessible.checkable: true
    Accessible.checked: isOn

    ToggleButtonPresenter { interactable: control.interactable }
    ToggleButtonView { button: control; slider: lever }
    ToggleButtonComponentController { view: slots }
    ToggleButtonComponentView { id: slots; texts: [row.label, row.detailLabel] }

    RowContent {
        id: row

        text: control.term ? Loc.get(control.term) : ""
        detail: control.detailTerm ? Loc.get(control.detailTerm) : ""

        Slider {
            id: lever

            width: track.width
            height: track.height
            wholeNumbers: true

            SwitchTrack { id: track; isOn: control.isOn; pressed: control.pressed || lever.pressed }
        }
    }
}
