import QtQuick
import QtQuick.Layouts
import Vexlin

// A heart, the latest liker's picture and who liked, such as "Liked by Sam and 3 others".
HStack {
    id: like

    readonly property alias controller: controller

    spacing: Theme.gapSmall

    ExtendedLikeButton {
        id: controller
        likeButton: heart
        counterButton: summary
        likeImage: heart.image
        likedColor: Theme.danger
        unlikedColor: Theme.textSecondary
        likeCountText: summary.label
        recentLikerProfileHeaderView: likerHeader
        updateProfileButton: openLiker
    }

    IconButton { id: heart; objectName: "Like"; term: "CollectorTimeline/LIKE"; icon: Icons.heart }
    Item {
        id: liker
        implicitWidth: Theme.iconHuge
        implicitHeight: Theme.iconHuge

        ProfileHeaderView { id: likerHeader; userName: likerName; avatar: likerAvatar }
        UpdateProfileButton { id: openLiker; button: likerButton }
        Avatar { id: likerAvatar; image: picture; textureFetch: fetch }
        TextureFetchAsync { id: fetch }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.control }
        RawImage { id: picture; anchors.fill: parent; radius: width / 2; color: hasTexture ? Theme.white : Theme.control }
        Text { id: likerName; visible: false }
        DesignButton { id: likerButton; anchors.fill: parent; Accessible.name: likerName.text }
    }
    TextButton {
        id: summary
        objectName: "LikedBy"
        compact: true
        padding: 0
        textColor: Theme.textSecondary
        Accessible.name: Loc.get("CollectorTimeline/LIKERS")
    }
}
