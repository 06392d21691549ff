import QtQuick
import QtQuick.Layouts
import Vexlin

// A titled group of settings rows.
VStack {
    id: group

    default property alias rows: panel.data
    property alias term: heading.term

    spacing: Theme.gapSmall
    Layout.fillWidth: true

    HStack { leftPadding: Theme.padding; OverlineLabel { id: heading; color: Theme.textSecondary } }
    RowGroup { id: panel; Layout.fillWidth: true }
}
