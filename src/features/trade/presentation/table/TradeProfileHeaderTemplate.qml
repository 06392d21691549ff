import QtQuick
import QtQuick.Layouts
import Vexlin

// Whose side of a trade this is: the collector's avatar with the online dot, and their name.
HStack {
    id: header

    readonly property alias view: headerView
    property real avatarSize: Theme.touchTarget

    spacing: Theme.gap

    ProfileHeaderView { id: headerView; userName: name; avatar: avatarLogic; statusIndicator: dot }

    Item {
        implicitWidth: header.avatarSize
        implicitHeight: header.avatarSize

        Avatar { id: avatarLogic; image: picture; textureFetch: fetch }
        TextureFetchAsync { id: fetch }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.control }
        RawImage { id: picture; anchors.fill: parent; radius: width / 2; color: hasTexture ? Theme.white : Theme.control }
        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom }
            width: 36; height: 36; radius: 18
            color: Theme.surface
            opacity: dot.shown ? 1 : 0
            ProfileStatusIndicator { id: dot; onlineImage: online; awayImage: away }
            Rectangle { id: online; anchors.centerIn: parent; width: 24; height: 24; radius: 12; color: Theme.success }
            Rectangle { id: away; anchors.centerIn: parent; width: 24; height: 24; radius: 12; color: Theme.warning }
        }
    }
    // A long name is drawn smaller before it loses its end.
    HeadingLabel { id: name; objectName: "PartyName"; richText: false; singleLine: true; autoSize: true; Layout.fillWidth: true }
}
