import QtQuick
import Vexlin

// A field that shows its chosen option and lists the others when tapped.
SecondaryButton {
    id: field

    readonly property alias controller: controller

    trailingIcon: Icons.dropDown
    compact: true

    PopupDropdown { id: controller; button: field; textField: field.label }
}
