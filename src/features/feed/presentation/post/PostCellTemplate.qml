import QtQuick
import QtQuick.Layouts
import Vexlin

// One post: the author and when they wrote, their words as written (search marks laid over them), the source
// it belongs to, and the like, reply, thread, trade, flag and delete buttons with their counts. A reply sits
// further in than the post it answers.
RecycleScrollCell {
    id: cell

    // The left offset that the cell's code sets: 24 for a post, 96 for a reply.
    property real indent: 24
    readonly property alias view: view

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: body.implicitHeight

    PostModel {}
    PostView {
        id: view

        timeText: time
        profileHeaderView: author.view
        updateProfileButton: openAuthor
        message: words
        messageHighlight: plainWords
        likeButton: like
        likeGraphic: like.image
        likeCountText: likes
        replyCountText: replies
        deleteButton: remove
        flagButton: flag
        replyButton: reply
        tradeButton: trade
        commentButton: thread
        feedSourceLinkButton: source
        rooster: unread
        feedSourceLinkObject: source
        feedSourceText: source.label
        feedSourceImage: source.leadingIcon
        indentRoot: cell
        likedColor: Theme.danger
        likeButtonColor: Theme.textSecondary
        textHighlightColor: Theme.warning
        articleSprite: Icons.article
        eventSprite: Icons.campaign
    }
    PostController { postView: view }
    UpdateProfileButton { id: openAuthor; button: authorButton }

    Panel {
        id: body

        anchors { left: parent.left; right: parent.right; leftMargin: cell.indent - Theme.gap }
        padding: Theme.padding
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            Item {
                implicitWidth: author.implicitWidth
                implicitHeight: author.implicitHeight
                Layout.fillWidth: true

                TradeProfileHeaderTemplate { id: author; anchors { left: parent.left; right: parent.right } avatarSize: Theme.iconHuge }
                DesignButton { id: authorButton; objectName: "PostAuthor"; anchors.fill: parent }
            }
            CaptionLabel { id: time; objectName: "PostTime"; singleLine: true; color: Theme.textSecondary }
            Rectangle { id: unread; objectName: "Unread"; width: 24; height: 24; radius: 12; color: Theme.accent; visible: false }
        }

        Item {
            implicitHeight: words.implicitHeight
            Layout.fillWidth: true

            // While a search marks the words, the marks lie under the plain words.
            Label { id: words; objectName: "PostText"; anchors { left: parent.left; right: parent.right } }
            Label { id: plainWords; anchors { left: parent.left; right: parent.right } visible: false }
        }

        TextButton {
            id: source

            objectName: "PostSource"
            compact: true
            padding: 0
            textColor: Theme.accentLight
            visible: false
            Component.onCompleted: label.richText = false
        }

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            IconButton { id: like; objectName: "Like"; term: "CollectorTimeline/LIKE"; icon: Icons.heart }
            CaptionLabel { id: likes; objectName: "LikeCount"; color: Theme.textSecondary; visible: false }
            IconButton { id: reply; objectName: "Reply"; term: "Feed/REPLY"; icon: Icons.reply }
            IconButton { id: thread; objectName: "Thread"; term: "Feed/OPEN_THREAD"; icon: Icons.chatOutline }
            CaptionLabel { id: replies; objectName: "ReplyCount"; color: Theme.textSecondary; visible: false }
            Spacer {}
            IconButton { id: trade; objectName: "Trade"; term: "Feed/TRADE"; icon: Icons.trade }
            IconButton { id: flag; objectName: "Flag"; term: "Feed/FLAG"; icon: Icons.flag }
            IconButton { id: remove; objectName: "Delete"; term: "Feed/DELETE"; icon: Icons.trash }
        }
    }
}
