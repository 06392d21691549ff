import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's avatars in a sheet: a tap opens one, where it is chosen as the profile's.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ProfileCustomizationController { selectionController: picker.controller; closeButton: close }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            OwnAvatarView { profileHeaderView: ownHeader }
            ProfileHeaderView { id: ownHeader; userName: ownName; avatar: ownAvatar }
            Item {
                implicitWidth: 160
                implicitHeight: 160

                Avatar { id: ownAvatar; image: ownPicture; textureFetch: ownFetch }
                TextureFetchAsync { id: ownFetch }
                Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.control }
                RawImage { id: ownPicture; anchors.fill: parent; radius: width / 2 }
            }
            HeadingLabel { id: ownName; objectName: "OwnName"; richText: false; singleLine: true; Layout.fillWidth: true }
        }
        AvatarsSelectionTemplate { id: picker; Layout.fillWidth: true; Layout.fillHeight: true }
        SecondaryButton { id: close; objectName: "CloseAvatars"; term: "Common/Close"; Layout.fillWidth: true }
    }
}
