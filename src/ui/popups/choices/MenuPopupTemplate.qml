import QtQuick
import QtQuick.Layouts
import Vexlin

// A context menu at the height of where it was asked for; a tap beside it closes it.
Button {
    id: popup

    objectName: "MenuPopup"
    anchors.fill: parent
    visible: false
    transition: Selectable.None

    MenuPopup {
        closeMenuButton: popup
        buttonTemplate: MenuButtonTemplate {}
        buttonParent: entries
        panel: panel
    }

    Image { anchors.fill: parent; color: Theme.alpha(Theme.sunken, 0.4) }
    Panel {
        id: panel

        objectName: "Menu"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        width: 640
        padding: Theme.gapSmall
        spacing: 0
        color: Theme.raised

        Shadow {}
        VStack { id: entries; spacing: 0 }

        BackButtonTrigger { btn: popup }
    }
}
