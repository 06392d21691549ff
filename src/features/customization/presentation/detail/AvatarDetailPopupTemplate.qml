import QtQuick
import Vexlin

// The avatar detail popup: choosing an avatar makes it the profile's at once.
Item {
    objectName: "AvatarDetailPopup"
    anchors.fill: parent

    AvatarDetailPanel { id: panel }
    AvatarDetailPopup {
        loadingScreen: panel.loading
        snapScrollView: panel.carousel
        closeButton: panel.closeButton
        selectButton: panel.selectButton
        viewButton: panel.viewButton
        shareButton: panel.shareButton
        title: panel.stateText
        shareToSocialBlockObject: shareShelf
    }
    ShareToSocialBlockTemplate { id: shareShelf; anchors.fill: parent }
}
