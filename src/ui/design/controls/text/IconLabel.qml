import QtQuick
import Vexlin

// A small icon before a short text: a price, a count, a time left.
HStack {
    property alias icon: glyph.source
    property alias iconColor: glyph.tint
    property alias term: words.term
    property alias text: words.text
    property alias color: words.color
    property alias textStyle: words.textStyle
    readonly property alias label: words
    readonly property alias image: glyph

    spacing: Theme.gapSmall

    Icon {
        id: glyph
        size: Math.round(words.fontSize * 1.2)
        tint: words.color
    }
    Label { id: words; textStyle: Theme.bodyStrong; singleLine: true }
}
