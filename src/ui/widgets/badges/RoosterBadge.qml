import QtQuick
import Vexlin

// The pill that shows a badge's number. Code gives it the count through its `RoosterItem`.
Rectangle {
    id: pill

    readonly property alias number: number

    width: Math.max(height, number.implicitWidth + 2 * Theme.gapSmall)
    height: 56
    radius: height / 2
    color: Theme.danger
    border.color: Theme.background
    border.width: Theme.hairline

    RoosterItem { numberText: number }

    Label {
        id: number
        anchors.centerIn: parent
        text: "0"
        textStyle: Theme.captionStrong
        fontSize: Theme.micro.size
        color: Theme.white
        singleLine: true
    }
}
