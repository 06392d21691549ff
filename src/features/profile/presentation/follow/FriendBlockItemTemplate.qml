import QtQuick
import QtQuick.Layouts
import Vexlin

// One collector in the newer user lists: avatar with the online dot, name, a following badge, the copies they
// can trade when the list looks for a trade partner, and a button that follows or unfollows them. A tap
// elsewhere on the row opens their profile.
AutoScrollCell {
    id: cell

    width: parent ? parent.width : 1029
    height: 216

    FriendBlockItem {
        friendButton: rowButton
        toggleFollowButton: followToggle
        profileHeaderView: header
        tradeCollectibleCountRoot: tradeCount
        tradeCollectibleCountText: tradeCount.label
    }
    ProfileHeaderView { id: header; userName: name; avatar: avatarLogic; statusIndicator: dot; followingImage: badge }

    Plate { radius: Theme.radius }
    DesignButton {
        id: rowButton

        objectName: "Collector"
        anchors.fill: parent
        Accessible.name: name.text
        PressTint { anchors.fill: parent; pressed: rowButton.pressed; radius: Theme.radius }
    }
    HStack {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.padding }
        spacing: Theme.gap

        Item {
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget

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
        VStack {
            spacing: Theme.gapTiny
            Layout.fillWidth: true

            HeadingLabel { id: name; objectName: "CollectorName"; richText: false; singleLine: true }
            IconLabel { id: badge; objectName: "FollowingBadge"; icon: Icons.following; iconColor: Theme.accent; color: Theme.textSecondary; term: "Social/FOLLOWING"; visible: false }
        }
        IconLabel { id: tradeCount; objectName: "TradeCount"; icon: Icons.cards; textStyle: Theme.bodyStrong; visible: false }
        IconButton {
            id: followToggle

            objectName: "ToggleFollow"
            term: badge.visible ? "Social/FOLLOWING" : "Social/FOLLOW"
            icon: badge.visible ? Icons.unfollow : Icons.follow
            filled: true
        }
    }
}
