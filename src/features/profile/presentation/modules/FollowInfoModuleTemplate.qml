import QtQuick
import QtQuick.Layouts
import Vexlin

// Followers and followed collectors, and finding more; on another collector's page, following them, under the
// figures, with words that say whether the user does.
VStack {
    // The user's own page finds collectors; another collector's follows or unfollows them.
    property bool own: true

    spacing: Theme.gapSmall
    Layout.fillWidth: true

    FollowInfoPanelModule {
        followersButton: followers
        followersCountText: followers.valueLabel
        followingButton: following
        followingCountText: following.valueLabel
        searchUsersToFollowButton: own ? search : null
        toggleFollowingButton: own ? null : toggle
        followStateText: own ? null : toggle.label
        followUserImage: own ? search.image : toggle.leadingIcon
        isFollowingImage: Icons.following
        notFollowingImage: Icons.follow
    }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        ProfileFigure { id: followers; objectName: "Followers"; term: "Social/FOLLOWERS" }
        ProfileFigure { id: following; objectName: "FollowingCount"; term: "Social/Following" }
        IconButton { id: search; objectName: "FindCollectors"; term: "Social/SEARCH_FOR_USERS"; icon: Icons.search; filled: true; visible: own; Layout.alignment: Qt.AlignVCenter }
    }
    SecondaryButton { id: toggle; objectName: "FollowCollector"; term: "Social/FOLLOW"; icon: Icons.follow; visible: !own; Layout.fillWidth: true }
}
