import QtQuick
import Vexlin

// A row of a trade's comments, in the look of who wrote it.
RecycleScrollCell {
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: Math.max(local.visible ? local.implicitHeight : 0, remote.visible ? remote.implicitHeight : 0,
                             post.visible ? post.implicitHeight : 0)

    TradeCommentItem { localCommentView: local.controller; remoteCommentView: remote.controller; postCommentView: post.controller }

    TradeCommentBubbleTemplate { id: local; objectName: "OwnComment"; own: true; width: parent.width; visible: false }
    TradeCommentBubbleTemplate { id: remote; objectName: "PartnerComment"; width: parent.width; visible: false }
    TradeCommentBubbleTemplate { id: post; objectName: "PostComment"; isPost: true; width: parent.width; visible: false }
}
