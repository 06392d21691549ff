import QtQuick
import QtQuick.Layouts
import Vexlin

// A row of a trade's whole thread: the user's comment on the left, the partner's on the right. The row shows
// one side at a time; each side is shown or hidden as a whole, so that a side hidden once can show again.
RecycleScrollCell {
    id: row

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: Math.max(left.visible ? left.implicitHeight : 0, right.visible ? right.implicitHeight : 0)

    TradeCommentView {
        leftCommentText: leftWords
        rightCommentText: rightWords
        leftCommentImage: left
        rightCommentImage: right
        leftSentTime: leftTime
        rightSentTime: rightTime
        leftProfileView: leftHeader.view
        rightProfileView: rightHeader.view
    }

    HStack {
        id: left

        width: parent.width
        spacing: Theme.gap

        TradeProfileHeaderTemplate { id: leftHeader; avatarSize: Theme.iconHuge; Layout.preferredWidth: Theme.iconHuge; Layout.alignment: Qt.AlignTop }
        Rectangle {
            id: leftBubble

            radius: Theme.radius
            color: Theme.accent
            implicitHeight: leftTexts.implicitHeight
            Layout.fillWidth: true

            VStack {
                id: leftTexts

                anchors { left: parent.left; right: parent.right }
                padding: Theme.gap
                spacing: Theme.gapTiny

                Label { id: leftWords; objectName: "OwnHistoryComment"; richText: false; color: Theme.textOnAccent }
                CaptionLabel { id: leftTime; singleLine: true; color: Theme.textOnAccent }
            }
        }
    }
    HStack {
        id: right

        width: parent.width
        spacing: Theme.gap

        Rectangle {
            id: rightBubble

            radius: Theme.radius
            color: Theme.control
            implicitHeight: rightTexts.implicitHeight
            Layout.fillWidth: true

            VStack {
                id: rightTexts

                anchors { left: parent.left; right: parent.right }
                padding: Theme.gap
                spacing: Theme.gapTiny

                Label { id: rightWords; objectName: "PartnerHistoryComment"; richText: false }
                CaptionLabel { id: rightTime; singleLine: true; color: Theme.textSecondary }
            }
        }
        TradeProfileHeaderTemplate { id: rightHeader; avatarSize: Theme.iconHuge; Layout.preferredWidth: Theme.iconHuge; Layout.alignment: Qt.AlignTop }
    }
}
