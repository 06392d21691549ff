import QtQuick
import Vexlin

// A title that a store item unlocks, on a line of its own.
Label {
    textStyle: Theme.bodyStrong
    color: Theme.gold
}
