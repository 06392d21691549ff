import QtQuick
import Vexlin

// The bar of a paged flow: back on the left, a dot for each page, next on the right, and a close button.
Item {
    id: bar

    readonly property alias view: view

    implicitHeight: Theme.barHeight

    NavigationPanelView {
        id: view

        nextButton: next
        nextButtonText: next.label
        backButton: back
        closeButton: close
        backButtonText: back.label
        indicators: [firstDot.light, secondDot.light, thirdDot.light]
        activeColor: Theme.textOnAccent
        inactiveColor: Theme.outlineStrong
    }

    TextButton {
        id: back

        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gapSmall }
        icon: Icons.back
        term: "Common/Back"
        textColor: Theme.text
        compact: true
    }
    Row {
        id: dots

        anchors.centerIn: parent
        spacing: Theme.gapSmall

        // A faint mark for every page, lit for the current one.
        component Dot: Rectangle {
            property alias light: light

            width: Theme.gap
            height: width
            radius: width / 2
            color: Theme.outline

            Rectangle { id: light; anchors.fill: parent; radius: parent.radius; color: Theme.accent; visible: false }
        }

        Dot { id: firstDot }
        Dot { id: secondDot }
        Dot { id: thirdDot }
    }
    IconButton {
        id: close

        anchors { right: next.left; verticalCenter: parent.verticalCenter; rightMargin: Theme.gapSmall }
        icon: Icons.close
        term: "Common/Close"
    }
    PrimaryButton {
        id: next

        // As far from the edge as the back arrow is from the other.
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.margin }
        term: "Common/Next"
        trailingIcon: Icons.chevronRight
        compact: true
    }
}
