import QtQuick
import Vexlin

// Quieter text that explains the line above it.
Label {
    textStyle: Theme.caption
    color: Theme.textSecondary
}
