import QtQuick
import QtQuick.Layouts
import Vexlin

// One button for each option, the current one marked, and a way out.
Item {
    id: popup

    objectName: "ButtonListPopup"
    anchors.fill: parent
    visible: false

    ButtonListPopup {
        buttonTemplate: SecondaryButton { Layout.fillWidth: true }
        listWindow: window
        listTransform: scroller
        listLayout: list
        cancelButton: cancel
    }

    Scrim {}
    // The most that the list may take.
    Item { id: window; anchors { fill: parent; topMargin: Theme.gapHuge * 3; bottomMargin: Theme.gapHuge * 3 } }
    DialogPanel {
        spacing: Theme.gap

        ScrollRect {
            id: scroller

            objectName: "Options"
            clip: true
            Layout.fillWidth: true

            LayoutElement { preferredHeight: 0 }

            VStack { id: list; width: scroller.width; spacing: Theme.gapSmall }
        }
        TextButton {
            id: cancel

            objectName: "Cancel"
            term: "Common/Cancel"
            Layout.alignment: Qt.AlignHCenter

            BackButtonTrigger {}
        }
    }
}
