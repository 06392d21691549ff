import QtQuick
import Vexlin

// The row under the last one while a list fetches more.
RecycleScrollCell {
    // What the row shows; a loading screen over the whole list may hide it meanwhile.
    readonly property alias content: row

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: Theme.rowHeight

    HStack {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        Spinner { size: Theme.iconHuge }
        CaptionLabel { term: "Scroll/LOADING_MORE"; color: Theme.textSecondary }
    }
}
