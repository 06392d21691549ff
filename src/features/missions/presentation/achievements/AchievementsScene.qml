import QtQuick
import Vexlin

// The medals, as rows of progress.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        AchievementsController { loadingScreen: loading; achievementList: list }
        LoadingScreenController { id: loading; loadScreenArea: sheet; gameObjectsToHide: [list] }
    }

    AutoScrollView {
        id: list

        objectName: "Achievements"
        anchors { fill: parent; margins: Theme.margin }
        layout: AutoScrollView.VerticalList
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        buffer: Theme.gapHuge
        cellTemplate: AchievementItemTemplate {}

        Item {}
    }
}
