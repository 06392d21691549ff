import QtQuick
import Vexlin

// An action beside the main one. Highlighted, it shows that a choice such as a filter is in force.
PillButton {
    color: highlighted ? Theme.accentSoft : Theme.control
    borderColor: highlighted ? Theme.accent : Theme.alpha(Theme.white, Theme.hairlineOpacity)
    textColor: highlighted ? Theme.accentLight : Theme.text
}
