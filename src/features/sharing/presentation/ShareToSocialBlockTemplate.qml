import QtQuick
import QtQuick.Layouts
import Vexlin

// The share shelf: a dimmed screen that closes it, and a sheet with the apps to share to.
Item {
    id: shelf

    objectName: "ShareShelf"
    anchors.fill: parent
    visible: false

    ShareToSocialBlock {
        facebookButton: facebook
        twitterButton: twitter
        instagramButton: instagram
        otherButton: other
        copyLinkButton: copyLink
        closeButtonX: close
        closeButtonScrim: scrim
    }

    DesignButton {
        id: scrim

        objectName: "ShareScrim"
        anchors.fill: parent
        Accessible.name: Loc.get("Design/CLOSE")

        Scrim {}
    }
    SheetPanel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TitleLabel { term: "Sharing/SHARE_TITLE"; Layout.fillWidth: true }
            IconButton { id: close; objectName: "CloseShare"; icon: Icons.close; term: "Design/CLOSE" }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            ShareTarget { id: facebook; objectName: "Facebook"; term: "Sharing/FACEBOOK"; icon: Icons.people }
            ShareTarget { id: twitter; objectName: "Twitter"; term: "Sharing/TWITTER"; icon: Icons.chat }
            ShareTarget { id: instagram; objectName: "Instagram"; term: "Sharing/INSTAGRAM"; icon: Icons.camera }
            ShareTarget { id: other; objectName: "Other"; term: "Sharing/OTHER"; icon: Icons.share }
        }
        SecondaryButton { id: copyLink; objectName: "CopyLink"; term: "Sharing/COPY_LINK"; icon: Icons.link; Layout.fillWidth: true }
    }
}
