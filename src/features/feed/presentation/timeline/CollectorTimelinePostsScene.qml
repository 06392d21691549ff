import QtQuick
import QtQuick.Layouts
import Vexlin

// The collector timeline: everyone's posts and the user's own, a tab each.
Canvas {
    id: sheet

    objectName: "TimelinePostsCanvas"

    LayoutPanel {}
    CollectorTimelinePostsModesControllers {
        canvas: sheet
        tabBar: tabs.bar
        viewModeInfoMap: [
            TimelineModeCanvasInfo { mode: 0; controller: everyone.controller; canvas: everyone; icon: Icons.globe },
            TimelineModeCanvasInfo { mode: 1; controller: mine.controller; canvas: mine; icon: Icons.person }
        ]
    }

    Backdrop {}

    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap }

        TabRowTemplate { id: tabs; anchors { left: parent.left; right: parent.right; top: parent.top } }

        Item {
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }

            CollectorTimelinePostsTemplate { id: everyone; objectName: "PublicTimeline"; anchors.fill: parent; mode: 0 }
            CollectorTimelinePostsTemplate { id: mine; objectName: "PersonalTimeline"; anchors.fill: parent; mode: 1 }
        }
    }
}
