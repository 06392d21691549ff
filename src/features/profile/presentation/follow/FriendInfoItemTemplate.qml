import QtQuick
import QtQuick.Layouts
import Vexlin

// One collector in the older user list: avatar with the online dot, name, trade rating or the copies they
// can trade, and a follow or following button.
AutoScrollCell {
    id: cell

    width: parent ? parent.width : 1029
    height: 216

    FriendInfoItem {
        button: rowButton
        isFollowingButton: following
        addFollowButton: follow
        tradeRatingText: rating.label
        // The stars beside it say what the rating is out of.
        tradeRatingTemplate: "{0}/5"
        tradeCollectibleCountRoot: tradeCount
        tradeCollectibleCountText: tradeCount.label
        objectsToHideOnTrade: [rating]
        profileHeaderView: header
    }
    ProfileHeaderView { id: header; userName: name; avatar: avatarLogic; statusIndicator: dot }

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
            IconLabel { id: rating; objectName: "TradeRating"; icon: Icons.star; iconColor: Theme.gold; color: Theme.textSecondary }
        }
        IconLabel { id: tradeCount; objectName: "TradeCount"; icon: Icons.cards; textStyle: Theme.bodyStrong; visible: false }
        SecondaryButton { id: following; objectName: "Unfollow"; term: "Social/FOLLOWING"; icon: Icons.following; compact: true; visible: false }
        PrimaryButton { id: follow; objectName: "Follow"; term: "Social/FOLLOW"; icon: Icons.follow; compact: true; visible: false }
    }
}
