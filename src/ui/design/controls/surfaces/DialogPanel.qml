import QtQuick
import Vexlin

// The card of a popup, in the middle of its parent.
Panel {
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 2 * Theme.margin, 981) : 981
    padding: 64
    radius: Theme.radiusSheet
    color: Theme.raised

    Accessible.role: Accessible.Dialog

    Shadow {}
}
