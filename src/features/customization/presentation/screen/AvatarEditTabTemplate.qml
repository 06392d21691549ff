import QtQuick
import Vexlin

// The avatar tab of the customization tray.
Item {
    anchors.fill: parent

    AvatarsSelectionTabController { itemsSelectionController: picker.controller; listType: 0 }
    AvatarEditPageSelectionTemplate { id: picker; anchors.fill: parent }
}
