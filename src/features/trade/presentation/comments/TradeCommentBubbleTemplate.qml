import QtQuick
import QtQuick.Layouts
import Vexlin

// One comment: the author's avatar, their words as plain text in a bubble, and when they wrote them. The
// user's own bubble is in the accent colour on the right; others' are on the left.
HStack {
    id: bubble

    readonly property alias controller: controller
    property bool own: false
    property bool isPost: false

    spacing: Theme.gap

    TradeCommentBubble { id: controller; profileView: bubble.own ? ownHeader.view : header.view; commentText: words; timeText: time }

    TradeProfileHeaderTemplate { id: header; avatarSize: Theme.iconHuge; visible: !bubble.own; Layout.preferredWidth: Theme.iconHuge; Layout.alignment: Qt.AlignTop }

    Rectangle {
        radius: Theme.radius
        color: bubble.own ? Theme.accent : bubble.isPost ? Theme.accentSoft : Theme.control
        implicitHeight: texts.implicitHeight
        Layout.fillWidth: true

        VStack {
            id: texts

            anchors { left: parent.left; right: parent.right }
            padding: Theme.gap
            spacing: Theme.gapTiny

            OverlineLabel { term: "Trades/FEED_POST"; color: Theme.textSecondary; visible: bubble.isPost }
            Label { id: words; objectName: "CommentText"; richText: false; color: bubble.own ? Theme.textOnAccent : Theme.text }
            CaptionLabel { id: time; objectName: "CommentTime"; singleLine: true; color: bubble.own ? Theme.textOnAccent : Theme.textSecondary }
        }
    }
    TradeProfileHeaderTemplate { id: ownHeader; avatarSize: Theme.iconHuge; visible: bubble.own; Layout.preferredWidth: Theme.iconHuge; Layout.alignment: Qt.AlignTop }
}
