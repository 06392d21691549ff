import QtQuick
import Vexlin

// The heading of a section or a panel.
Label {
    textStyle: Theme.heading
    lineHeight: 1

    Accessible.role: Accessible.Heading
}
