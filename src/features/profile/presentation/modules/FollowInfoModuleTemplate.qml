import QtQuick
import QtQuick.Layouts
import Vexlin

// Followers and followed collectors, and finding more; on another collector's page, following them.
HStack {
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    FollowInfoPanelModule {
        followersButton: followers
        followersCountText: followers.valueLabel
        followingButton: following
        followingCountText: following.valueLabel
        searchUsersToFollowButton: search
        followUserImage: search.image
        isFollowingImage: Icons.following
        notFollowingImage: Icons.follow
    }

    ProfileFigure { id: followers; objectName: "Followers"; term: "Social/FOLLOWERS" }
    ProfileFigure { id: following; objectName: "FollowingCount"; term: "Social/Following" }
    IconButton { id: search; objectName: "FindOrFollow"; term: "Social/SEARCH_FOR_USERS"; icon: Icons.search; filled: true; Layout.alignment: Qt.AlignVCenter }
}
