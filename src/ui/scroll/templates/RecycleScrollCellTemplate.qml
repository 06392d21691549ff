import QtQuick
import QtQuick.Layouts
import Vexlin

// A row of a recycling list: a title over a detail, as tall as its words need.
RecycleScrollCell {
    property alias title: heading.text
    property alias detail: caption.text
    property alias icon: tile.icon
    readonly property alias titleLabel: heading
    readonly property alias detailLabel: caption

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: Math.max(row.height, Theme.rowHeight)

    Plate { radius: Theme.radius }

    HStack {
        id: row

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        padding: Theme.padding
        spacing: Theme.gap

        IconTile { id: tile; icon: Icons.card; Layout.alignment: Qt.AlignTop }

        VStack {
            Layout.fillWidth: true
            spacing: Theme.gapTiny

            Label { id: heading; textStyle: Theme.bodyStrong; singleLine: true }
            CaptionLabel { id: caption; color: Theme.textSecondary; visible: text !== "" }
        }
    }
}
