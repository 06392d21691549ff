import QtQuick
import QtQuick.Layouts
import Vexlin

// One article of the list: its header picture (or the title alone), type, date, likes and comments, a pin on
// a pinned article, a gift while it holds a reward, and a dot while it is unread.
AutoScrollCell {
    id: cell

    width: parent ? parent.width : 1029
    height: 620

    ArticleListItem {
        headerImage: picture
        imageRefRect: pictureFrame
        headerTitleText: headerTitle
        noHeaderTitleText: plainTitle
        headerTitleRoot: headerTitle
        noHeaderTitleRoot: plainTitle
        articleTypeText: type
        commentCountText: commentCount
        likeCountText: likeCount
        articleDateText: date
        articleButton: open
        commentButton: comments
        likeButton: likes
        commentRoot: commentGroup
        headerRoot: pictureFrame
        likeImage: likes.image
        pinnedImage: pin
        claimableIcon: giftMotion
        rooster: unread
        headerFetcher: fetch
        likedColor: Theme.danger
        unlikedColor: Theme.textSecondary
    }

    Plate { radius: Theme.radius }

    VStack {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gapSmall

        Item {
            id: pictureFrame

            Layout.fillWidth: true
            Layout.preferredHeight: 300
            clip: true

            RawImage { id: picture; width: parent.width; height: 300; radius: Theme.radiusSmall; color: hasTexture ? Theme.white : Theme.control }
            TextureFetchAsync { id: fetch }
        }
        HStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Icon { id: pin; objectName: "Pinned"; source: Icons.pin; size: Theme.iconMedium; color: Theme.accent }
            OverlineLabel { id: type; objectName: "ArticleType"; color: Theme.accent; singleLine: true; Layout.fillWidth: true }
            Item {
                Layout.preferredWidth: Theme.iconLarge
                Layout.preferredHeight: Theme.iconLarge

                Icon { id: gift; objectName: "ArticleReward"; anchors.centerIn: parent; source: Icons.gift; size: Theme.iconLarge; color: Theme.gold }
                Animator {
                    id: giftMotion

                    AnimationClip {
                        name: "ClaimableIcon_Normal"; initial: true; loop: true; duration: 1.6
                        Keyframes { target: gift; scale: [1, 1.15, 1]; opacity: [1, 1, 1] }
                    }
                    AnimationClip {
                        name: "Claimable_Icon_Disabled"; duration: 0.2
                        Keyframes { target: gift; scale: 1; opacity: 0.35 }
                    }
                }
            }
            RoosterBadge { id: unread; objectName: "Unread" }
        }
        HeadingLabel { id: headerTitle; objectName: "ArticleTitle"; Layout.fillWidth: true; maximumLineCount: 2; elide: Text.ElideRight }
        TitleLabel { id: plainTitle; objectName: "ArticleTitle"; Layout.fillWidth: true; Layout.fillHeight: true; maximumLineCount: 4; elide: Text.ElideRight }
        Item { Layout.fillWidth: true; Layout.preferredHeight: Theme.compactHeight }
    }
    DesignButton {
        id: open

        objectName: "Article"
        anchors.fill: parent
        Accessible.name: headerTitle.visible ? headerTitle.text : plainTitle.text
        PressTint { anchors.fill: parent; pressed: open.pressed; radius: Theme.radius }
    }
    HStack {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding; bottomMargin: Theme.gapSmall }
        height: Theme.compactHeight
        spacing: Theme.gap

        CaptionLabel { id: date; objectName: "ArticleDate"; color: Theme.textMuted; singleLine: true; Layout.fillWidth: true }
        IconButton { id: likes; objectName: "Like"; term: "News/LIKES"; icon: Icons.heart; iconSize: Theme.iconMedium }
        CaptionLabel { id: likeCount; objectName: "LikeCount"; color: Theme.textSecondary; singleLine: true }
        HStack {
            id: commentGroup

            spacing: Theme.gapSmall
            IconButton { id: comments; objectName: "Comments"; term: "Social/Comments"; icon: Icons.chatOutline; iconSize: Theme.iconMedium }
            CaptionLabel { id: commentCount; objectName: "CommentCount"; color: Theme.textSecondary; singleLine: true }
        }
    }
}
