import QtQuick
import Vexlin

// The one action that a screen is about.
PillButton {
    color: Theme.accent
    topColor: Theme.accentLight
    textColor: Theme.textOnAccent
}
