import QtQuick
import Vexlin

// What a contest pays out, bucket by bucket from first place down.
Canvas {
    id: screen

    objectName: "PrizesCanvas"

    LayoutPanel {}
    Backdrop {}

    ContestPrizesController { canvas: screen; prizesView: listView }
    ContestPrizesView { id: listView; scrollView: list; content: list; noItemsMark: nothing }

    AutoScrollView {
        id: list

        objectName: "ContestPrizes"
        anchors { fill: parent; margins: Theme.margin }
        layout: AutoScrollView.VerticalList
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        buffer: Theme.gapHuge
        cellTemplate: ContestPrizeTemplate {}

        Item {}
    }
    EmptyState { id: nothing; objectName: "NoPrizes"; visible: false; icon: Icons.trophy; term: "Contests/NO_PRIZES" }
}
