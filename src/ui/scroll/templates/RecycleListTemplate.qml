import QtQuick
import Vexlin

// A long list of rows of any height, with a loading row under the last one. Give it `cellTemplate`.
RecycleScrollView {
    id: list

    readonly property alias loadingRow: loading

    cellWindow: window
    loadingCell: loading
    spacing: Theme.gapSmall
    cellTemplate: RecycleScrollCellTemplate {}

    Item {
        Item {
            id: window

            LoadingCellTemplate { id: loading }
        }
    }
}
