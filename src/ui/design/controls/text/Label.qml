import QtQuick
import Vexlin

// Text in one of the theme's styles. It shows its `term`, or else whatever `text` it is given, and may be tinted
// from corner to corner.
GradientText {
    property string term
    property var args: []
    property var textStyle: Theme.body
    property bool centered: false
    // One line that ends in an ellipsis, instead of wrapping.
    property bool singleLine: false

    text: term ? Loc.get(term, args) : ""
    color: Theme.text
    font.family: textStyle.font.family
    font.weight: textStyle.font.weight
    font.letterSpacing: textStyle.font.letterSpacing
    fontSize: textStyle.size
    fontSizeMin: textStyle.minSize
    lineHeight: singleLine ? 1 : 1.1
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: singleLine ? Text.AlignVCenter : Text.AlignTop
    wrapMode: singleLine ? Text.NoWrap : Text.Wrap
    elide: singleLine ? Text.ElideRight : Text.ElideNone

    // Static text named by its words, for a screen reader: only while one reads the app is anything made for it.
    readable: true
}
