import QtQuick
import QtQuick.Layouts
import Vexlin

// An avatar that a mission gives, with its name under it; a tap shows it in full.
Item {
    implicitWidth: 150
    implicitHeight: 150 + Theme.gapTiny + name.implicitHeight

    Avatar { image: picture; textureFetch: fetch; nameText: name; button: press }
    TextureFetchAsync { id: fetch }

    RawImage {
        id: picture

        objectName: "MissionRewardAvatar"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: 150
        height: 150
        radius: width / 2
        color: hasTexture ? Theme.white : Theme.control
    }
    CaptionLabel {
        id: name

        anchors { top: picture.bottom; topMargin: Theme.gapTiny; left: parent.left; right: parent.right }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textSecondary
        singleLine: true
        elide: Text.ElideRight
    }
    Button { id: press; anchors.fill: picture; Accessible.name: name.text }
}
