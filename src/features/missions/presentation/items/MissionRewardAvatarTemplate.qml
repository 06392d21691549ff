import QtQuick
import QtQuick.Layouts
import Vexlin

// An avatar that a mission gives, with its name under it; a tap shows it in full.
Item {
    objectName: "MissionRewardAvatar"
    implicitWidth: 220
    implicitHeight: 150 + Theme.gapTiny + name.implicitHeight

    Avatar { image: picture; textureFetch: fetch; nameText: name; button: press }
    TextureFetchAsync { id: fetch }

    RawImage {
        id: picture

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
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Button { id: press; anchors.fill: picture; Accessible.name: name.text }
}
