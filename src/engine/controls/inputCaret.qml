import QtQuick

// The caret of an InputField. It does not blink, so that a screen with a waiting field is still.
Rectangle {
    width: 4
    color: parent ? parent.color : "transparent"
    visible: parent !== null && parent.cursorVisible
}
