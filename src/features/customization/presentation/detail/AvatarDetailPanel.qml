import QtQuick
import QtQuick.Layouts
import Vexlin

// The face of the avatar detail popups: a carousel of large avatars over a dimmed screen, what the one in
// the middle is to the user, and the buttons to choose it, see all of one's avatars, or share it.
Item {
    id: panel

    readonly property alias carousel: drum
    readonly property alias closeButton: close
    readonly property alias selectButton: select
    readonly property alias viewButton: view
    readonly property alias shareButton: share
    readonly property alias stateText: state
    readonly property alias loading: loading

    anchors.fill: parent

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        HStack {
            Layout.fillWidth: true

            Spacer {}
            IconButton { id: share; objectName: "ShareAvatar"; term: "Common/SHARE"; icon: Icons.share; visible: false }
            IconButton { id: close; objectName: "CloseAvatar"; term: "Common/Close"; icon: Icons.close; BackButtonTrigger {} }
        }
        Item {
            id: area

            Layout.fillWidth: true
            implicitHeight: 560
            clip: true

            LoadingScreenController { id: loading; loadScreenArea: area }
            SnapScrollView {
                id: drum

                objectName: "AvatarCarousel"
                anchors.fill: parent
                outsideCellCount: 1
                spacing: area.width
                cellTemplate: SnapScrollCell {
                    width: area.width
                    height: area.height

                    // The avatar as an item of its family, locked while it is still to be collected, with its
                    // name under it.
                    Item {
                        anchors.centerIn: parent
                        width: 500
                        height: area.height

                        ProfileAvatarController { attach: slot; nameText: name; normalSize: true; canInteract: false }
                        Item {
                            id: slot

                            objectName: "AvatarItem"
                            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                            width: 460
                            height: 460
                        }
                        HeadingLabel {
                            id: name

                            objectName: "AvatarName"
                            anchors { top: slot.bottom; topMargin: Theme.gapSmall; left: parent.left; right: parent.right }
                            centered: true
                            singleLine: true
                            richText: false
                        }
                    }
                }
            }
        }
        HeadingLabel { id: state; objectName: "AvatarState"; centered: true; Layout.fillWidth: true }
        PrimaryButton { id: select; objectName: "SelectAvatar"; term: "ProfileMenu/SELECT"; Layout.fillWidth: true }
        SecondaryButton { id: view; objectName: "ViewAvatars"; term: "ProfileMenu/VIEW_MY_AVATARS"; Layout.fillWidth: true }
    }
}
