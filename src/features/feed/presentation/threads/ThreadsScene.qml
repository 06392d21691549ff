import QtQuick
import QtQuick.Layouts
import Vexlin

// One thread: where it comes from, its first post and every reply under it, oldest first.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ThreadsController { feedList: feed.list; threadsView: header; feedController: feed.controller }
    }
    ThreadsView {
        id: header

        threadSourceButton: source
        threadSourceTitleText: source.label
        threadSourceImage: source.leadingIcon
        threadSourceRoot: source
        articleSprite: Icons.article
        eventSprite: Icons.campaign
    }

    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }

        SecondaryButton {
            id: source

            objectName: "ThreadSource"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            compact: true
            visible: false
            Component.onCompleted: label.richText = false
        }

        FeedPanelTemplate {
            id: feed

            anchors { left: parent.left; right: parent.right; top: source.visible ? source.bottom : parent.top; bottom: parent.bottom; topMargin: source.visible ? Theme.gap : 0 }
            postTerm: "Feed/REPLY_TO_THREAD"
        }
    }
}
