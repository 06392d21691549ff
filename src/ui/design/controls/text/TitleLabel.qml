import QtQuick
import Vexlin

// The title of a screen or a popup.
Label {
    textStyle: Theme.title
    lineHeight: 1

    Accessible.role: Accessible.Heading
}
