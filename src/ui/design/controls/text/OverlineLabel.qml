import QtQuick
import Vexlin

// A few small capitals that name the group below them.
Label {
    textStyle: Theme.overline
    font.capitalization: Font.AllUppercase
    color: Theme.textMuted
    singleLine: true
}
