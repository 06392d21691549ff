import QtQuick
import Vexlin

// The avatar detail popup of the customization screen: a chosen avatar waits there to be saved with the rest.
Item {
    objectName: "AvatarDetailPopup"
    anchors.fill: parent

    AvatarDetailPanel { id: panel }
    AvatarDetailProfileEditPopup {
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
