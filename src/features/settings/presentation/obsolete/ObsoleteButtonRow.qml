import QtQuick
import QtQuick.Layouts
import Vexlin

// A button row of the older settings screen.
ListRow {
    padding: Theme.padding
    objectName: term
    Layout.fillWidth: true
}
