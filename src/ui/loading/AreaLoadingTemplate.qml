import QtQuick
import Vexlin

// A spinner over one area of a screen.
Image {
    property alias spinnerSize: spinner.size

    objectName: "AreaLoading"
    color: Theme.alpha(Theme.background, Theme.scrimOpacity)

    Spinner { id: spinner; anchors.centerIn: parent }
}
