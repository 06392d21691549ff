import QtQuick
import Vexlin

// A row that leads somewhere. Its children go before the chevron. Slots: title, detail, value.
DesignButton {
    id: control

    default property alias items: extras.data
    property alias icon: row.icon
    property alias padding: row.padding
    property alias iconColor: row.iconColor
    property string detailTerm
    property string detail: detailTerm ? Loc.get(detailTerm) : ""
    property alias value: valueText.text
    property bool chevron: true
    readonly property alias label: row.label
    readonly property alias detailLabel: row.detailLabel
    readonly property alias valueLabel: valueText
    readonly property alias image: row.image

    implicitWidth: row.implicitWidth
    implicitHeight: row.rowHeight
    texts: [row.label, row.detailLabel, valueText]
    icons: [row.image]

    Accessible.name: row.label.text
    Accessible.description: row.detailLabel.text

    data: RowContent {
        id: row

        text: control.text
        detail: control.detail
        pressed: control.pressed
        opacity: control.usable ? 1 : Theme.disabledOpacity
        label.color: control.highlighted ? Theme.accent : Theme.text

        HStack {
            spacing: Theme.gapSmall

            Label { id: valueText; visible: text !== ""; color: Theme.textSecondary; singleLine: true }
            HStack { id: extras; visible: children.length > 0 }
            Icon { source: Icons.chevronRight; color: Theme.outlineStrong; visible: control.chevron }
        }
    }
}
