import QtQuick
import Vexlin

// The avatar tab of a selection popup: the avatars one has, to pick from.
Item {
    anchors.fill: parent

    AvatarsSelectionTabController { itemsSelectionController: picker.controller }
    AvatarsSelectionTemplate { id: picker; anchors.fill: parent }
}
