import QtQuick
import Vexlin

// The grid of a row of activity buttons, three to a row across its column, and as tall as the tallest
// button's words: a title that takes two lines makes every button of the grid that much taller.
GridLayoutGroup {
    // The width of the column that the grid spans.
    property real columnWidth: width
    readonly property real cellHeight: {
        let tallest = 220
        for (let index = 0; index < children.length; ++index) {
            if (children[index].visible && children[index].neededHeight !== undefined) {
                tallest = Math.max(tallest, children[index].neededHeight)
            }
        }
        return tallest
    }

    cellSize: Qt.vector2d((columnWidth - 2 * Theme.gap) / 3, cellHeight)
    spacing: Qt.vector2d(Theme.gap, Theme.gap)
    constraint: GridLayoutGroup.FixedColumnCount
    constraintCount: 3
}
