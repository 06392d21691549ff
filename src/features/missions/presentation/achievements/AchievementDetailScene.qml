import QtQuick
import Vexlin

// The medals one page at a time.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        AchievementDetailController { scrollView: pages }
    }

    SnapScrollView {
        id: pages

        objectName: "AchievementPages"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 1200
        spacing: Theme.gap
        outsideCellCount: 1
        cellTemplate: AchievementPageTemplate {}
    }
}
