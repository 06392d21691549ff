import QtQuick
import QtQuick.Layouts
import Vexlin

// A labelled action of a popup.
Item {
    objectName: "PopupButton"
    implicitHeight: action.implicitHeight
    Layout.fillWidth: true

    PopupButton { button: action; text: action.label }

    SecondaryButton { id: action; anchors.left: parent.left; anchors.right: parent.right; icon: Icons.add }
}
