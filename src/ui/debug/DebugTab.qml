import QtQuick
import Vexlin

// A tab of the debug menu, filled while its page is on show.
PillButton {
    property bool current: false

    compact: true
    color: current ? Theme.accent : Theme.control
    textColor: current ? Theme.textOnAccent : Theme.text
}
