import QtQuick
import QtQuick.Layouts
import Vexlin

// A remark inside a page. Its `color` says of what kind: `Theme.info`, `success`, `warning` or `danger`.
HStack {
    id: notice

    property alias term: words.term
    property alias text: words.text
    property alias icon: glyph.source
    property color color: Theme.info
    readonly property alias label: words

    padding: Theme.gapMedium

    Plate {
        radius: Theme.radius
        color: Theme.alpha(notice.color, Theme.pressedOpacity)
        borderColor: Theme.alpha(notice.color, Theme.tintOpacity)
    }
    Icon { id: glyph; size: 56; source: Icons.info; tint: notice.color }
    CaptionLabel { id: words; color: Theme.text; Layout.fillWidth: true }
}
