import QtQuick
import QtQuick.Layouts
import Vexlin

// One article: its header, title and time, likes, and the widgets of its body; its comments slide up over it.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ArticleDetailController { view: detailView; canvas: sheet; headerImage: header.controller; feed: commentFeed.controller }
        ArticleDetailView {
            id: detailView

            commentButton: comment
            viewCommentsButton: viewComments
            likeButton: like
            likeImage: like.image
            expandCommentsImage: expand
            articleTitleText: title
            timestampText: time
            articleTypeText: type
            viewCommentsText: viewComments.label
            likeCountText: likeCount
            notLikedColor: Theme.textSecondary
            likedColor: Theme.danger
            widgetParent: body
            commentEnhanceable: comments
            commentButtonEnabledRoot: commentOn
            commentButtonDisabledRoot: commentOff
            commentsHiddenTextRoot: hiddenNote
            newCommentsRestrictedTextRoot: closedNote
            verticalScrollView: page
            commentOptionsBar: commentBar
        }
        TransitionEnhanceable { id: comments; transitionTime: 0.3 }
        WidgetFactory {
            textWidgetTemplate: TextWidgetTemplate {}
            imageWidgetTemplate: ImageWidgetTemplate {}
            linkWidgetTemplate: LinkWidgetTemplate {}
            collectibleShowcaseWidgetTemplate: CollectibleShowcaseWidgetTemplate {}
            videoWidgetTemplate: VideoWidgetTemplate {}
            claimableWidgetTemplate: ClaimableWidgetTemplate {}
        }
    }

    ScrollRect {
        id: page

        objectName: "ArticlePage"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        clip: true
        content: column

        Column {
            id: column

            readonly property real inner: width - leftPadding - rightPadding

            width: page.width
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            spacing: Theme.gap

            ArticleHeaderTemplate { id: header; width: column.inner }
            OverlineLabel { id: type; objectName: "ArticleType"; width: column.inner; color: Theme.accent; singleLine: true }
            TitleLabel { id: title; objectName: "ArticleTitle"; width: column.inner }
            CaptionLabel { id: time; objectName: "ArticleTime"; width: column.inner; color: Theme.textMuted; singleLine: true }
            Column { id: body; objectName: "ArticleBody"; width: column.inner; spacing: Theme.gap }
            CaptionLabel { id: hiddenNote; objectName: "CommentsHidden"; width: column.inner; term: "News/COMMENTS_HIDDEN"; color: Theme.textSecondary; visible: false }
            CaptionLabel { id: closedNote; objectName: "CommentsClosed"; width: column.inner; term: "News/COMMENTS_RESTRICTED"; color: Theme.textSecondary; visible: false }
        }
    }

    Rectangle {
        id: bar

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.barHeight
        color: Theme.surface

        HStack {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: Theme.gap

            IconButton { id: like; objectName: "LikeArticle"; term: "News/LIKES"; icon: Icons.heart }
            CaptionLabel { id: likeCount; objectName: "LikeCount"; color: Theme.textSecondary; singleLine: true }
            Spacer {}
            Item {
                Layout.preferredWidth: Theme.touchTarget
                Layout.preferredHeight: Theme.touchTarget
                IconButton { id: comment; objectName: "WriteComment"; anchors.centerIn: parent; term: "Social/Comments"; icon: Icons.chatOutline }
                Item { id: commentOn }
                Item { id: commentOff }
            }
            TextButton { id: viewComments; objectName: "ViewComments"; term: "Social/Comments"; trailingIcon: Icons.chevronRight }
            Item { id: expand }
        }
    }

    Rectangle {
        id: commentPanel

        objectName: "ArticleComments"
        anchors { left: parent.left; right: parent.right }
        height: parent.height - bar.height
        y: parent.height * (1 - comments.level) - (comments.level > 0 ? bar.height : 0)
        visible: comments.level > 0
        color: Theme.background

        VStack {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            Item { id: commentBar; Layout.fillWidth: true; Layout.preferredHeight: Theme.compactHeight; visible: false }
            RegularFeedTemplate { id: commentFeed; objectName: "ArticleFeed"; feedType: 1; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
}
