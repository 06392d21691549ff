import QtQuick
import QtQuick.Layouts
import Vexlin

// Takes the room that is left in a row; in a column, set `vertical`.
Item {
    property bool vertical: false

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
}
