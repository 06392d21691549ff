import QtQuick
import Vexlin

// An action that cannot be undone.
PillButton {
    color: Qt.tint(Theme.surface, Theme.alpha(Theme.danger, Theme.tintOpacity))
    textColor: Theme.danger
}
