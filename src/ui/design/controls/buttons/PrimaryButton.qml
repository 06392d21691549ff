import QtQuick
import Vexlin

// The one action that a screen is about.
PillButton {
    color: Theme.accent
    topColor: Qt.tint(Theme.accent, Theme.alpha(Theme.accentLight, 0.6))
    textColor: Theme.textOnAccent
}
