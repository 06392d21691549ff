import QtQuick
import Vexlin

// A rounded card that stacks its children. For a group of rows, set `padding` and `spacing` to 0.
VStack {
    property alias color: plate.color
    property alias borderColor: plate.borderColor
    property alias radius: plate.radius
    property alias highlighted: plate.highlighted
    readonly property alias background: plate

    padding: Theme.padding

    Plate { id: plate }
}
