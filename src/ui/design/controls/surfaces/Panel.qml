import QtQuick
import Vexlin

// A rounded card that stacks its children. For a group of rows, set `padding` and `spacing` to 0.
VStack {
    id: panel

    // A plain property rather than an alias to the plate's: a `highlighted: true` given to the alias was at times
    // refused as the file loaded ("number expected"), and the card that held it was never made.
    property bool highlighted: false
    property alias color: plate.color
    property alias borderColor: plate.borderColor
    property alias radius: plate.radius
    readonly property alias background: plate

    padding: Theme.padding

    Plate { id: plate; highlighted: panel.highlighted }
}
