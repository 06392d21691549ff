import QtQuick
import Vexlin

// An action without a face: a link, or the way out of a popup.
PillButton {
    color: "transparent"
    disabledColor: "transparent"
    textColor: Theme.accent
    padding: Theme.gap
    implicitHeight: Theme.touchTarget
}
