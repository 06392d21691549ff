import QtQuick
import Vexlin

// The row under the last one while a list fetches more.
RecycleScrollCell {
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: Theme.rowHeight

    HStack {
        anchors.centerIn: parent
        spacing: Theme.gap

        Spinner { size: Theme.iconHuge }
        CaptionLabel { term: "Scroll/LOADING_MORE"; color: Theme.textSecondary }
    }
}
