import QtQuick
import QtQuick.Layouts
import Vexlin

// A word or two that marks a state, such as "New" or "Sold out".
HStack {
    id: tag

    property alias term: words.term
    property alias text: words.text
    property alias icon: glyph.source
    property color color: Theme.accent
    // A solid tag, for use over pictures.
    property bool filled: false
    readonly property alias label: words

    height: 60
    spacing: 8
    leftPadding: 20
    rightPadding: 20
    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter

    FlatBox {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: tag.filled ? tag.color : Theme.alpha(tag.color, Theme.tintOpacity)
    }
    Icon { id: glyph; size: 36; tint: words.color; visible: hasTexture }
    OverlineLabel {
        id: words
        fontSize: Theme.micro.size
        font.letterSpacing: 1.5
        color: tag.filled ? Theme.textOnAccent : tag.color
    }
}
