import QtQuick
import Vexlin

// A pip for every item of a carousel, the centred one marked; a tap on a pip centres its item.
Row {
    readonly property alias bar: notches

    NotchedScrollbar { id: notches; pipTemplate: NotchedScrollbarPipTemplate {} }
}
