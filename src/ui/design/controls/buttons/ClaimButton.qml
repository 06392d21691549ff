import QtQuick
import Vexlin

// Collects a reward.
PillButton {
    color: Theme.warning
    topColor: Qt.lighter(Theme.gold, 1.15)
    textColor: Theme.textOnAccent
}
