import QtQuick
import Vexlin

// What the shared toggles have in common, without a look.
Toggle {
    property string term
    property string text: term ? Loc.get(term) : ""

    opacity: usable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: isOn
}
