import QtQuick
import QtQuick.Layouts
import Vexlin

// The threads the collector takes part in, the most recently active first; a dot marks those with replies
// they have not read.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    ThreadsInboxController { feedList: feed.list; feedController: feed.controller }

    FeedPanelTemplate {
        id: feed

        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }
    }
}
