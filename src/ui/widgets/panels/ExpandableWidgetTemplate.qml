import QtQuick
import QtQuick.Layouts
import Vexlin

// A panel whose lower part opens and closes under an arrow. Put the always-shown part in `topItems` and the rest
// in `bottom`.
Panel {
    id: panel

    default property alias bottomItems: lower.data
    property alias topItems: upper.data
    property alias arrowTerm: toggle.term

    padding: Theme.padding

    LayoutElement { id: size }
    ExpandableWidgetView { id: view; arrowButton: toggle; bottomView: lower; topView: upper; arrow: toggle.image }
    ExpandableWidgetController { expandableWidgetView: view }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        VStack { id: upper; Layout.fillWidth: true }
        IconButton { id: toggle; objectName: "Expand"; term: "Common/SHOW_MORE"; icon: Icons.chevronDown }
    }
    VStack { id: lower; spacing: Theme.gapSmall; Layout.fillWidth: true }
}
