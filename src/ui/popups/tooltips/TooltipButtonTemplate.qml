import QtQuick
import QtQuick.Layouts
import Vexlin

// One button of a tooltip, in one of four styles: standard, muted, a call to action, or a plain link.
PillButton {
    id: control

    property int styleIndex: 0

    objectName: "TooltipButton"
    compact: true
    color: [Theme.accent, Theme.control, Theme.warning, "transparent"][styleIndex]
    topColor: [Qt.tint(Theme.accent, Theme.alpha(Theme.accentLight, 0.6)), Theme.control,
               Qt.lighter(Theme.gold, 1.15), "transparent"][styleIndex]
    textColor: [Theme.textOnAccent, Theme.text, Theme.textOnAccent, Theme.accent][styleIndex]
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    TooltipButton { button: control; text: control.label }
}
