import QtQuick
import Vexlin

// The headline of a screen that has little else on it, or a big number.
Label {
    textStyle: Theme.display
    lineHeight: 1

    Accessible.role: Accessible.Heading
}
