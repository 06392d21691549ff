import QtQuick
import QtQuick.Layouts
import Vexlin

// A chip of a set's tokens: the set's picture, its name and the number of tokens; a tap opens the set.
DesignButton {
    id: chip

    implicitWidth: row.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.touchTarget
    Accessible.name: count.text

    // The name has its own label, so the count stays a bare number.
    SetTokensView {
        imageView: picture.controller
        nameText: name
        countText: count
        button: chip
        showNameWithCount: false
    }

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.control }
    HStack {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gapSmall

        ImageViewTemplate { id: picture; implicitWidth: Theme.iconHuge; implicitHeight: Theme.iconHuge }
        Label { id: name; textStyle: Theme.caption; singleLine: true; visible: text !== "" }
        Label { id: count; textStyle: Theme.bodyStrong; singleLine: true }
    }
}
