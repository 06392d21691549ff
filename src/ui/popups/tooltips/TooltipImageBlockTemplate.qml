import QtQuick
import QtQuick.Layouts
import Vexlin

// A picture with a title and a body, beside it or under it as the record says.
Item {
    objectName: "TooltipImage"
    implicitHeight: Math.max(row.visible ? row.implicitHeight : 0, column.visible ? column.implicitHeight : 0)

    TooltipImageBlock {
        image: picture
        title: heading
        body: words
        horizontalRoot: row
        horizontalLayout: row
        horizontalSubRoot: texts
        horizontalSubLayout: texts
        verticalRoot: column
    }

    HStack {
        id: row

        width: parent.width
        spacing: Theme.gap

        RawImage { id: picture; width: 144; height: 144; color: Theme.accentLight; fit: RawImage.Contain }
        VStack {
            id: texts

            spacing: Theme.gapSmall
            Layout.fillWidth: true

            HeadingLabel { id: heading; Layout.fillWidth: true }
            Label { id: words; color: Theme.textSecondary; Layout.fillWidth: true }
        }
    }
    VStack {
        id: column

        width: parent.width
        visible: false
        spacing: Theme.gapSmall
    }
}
