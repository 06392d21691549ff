import QtQuick
import Vexlin

// A button of a scrolling tab strip, with one look for each of its five states.
Button {
    id: item

    // The look of each state: ground, ink and outline.
    readonly property var looks: ({
        "NotInteractable": [Theme.alpha(Theme.control, Theme.disabledOpacity), Theme.textMuted, Theme.outline],
        "Interactable": [Theme.control, Theme.textSecondary, Theme.outline],
        "Depressed": [Theme.alpha(Theme.accent, Theme.pressedOpacity), Theme.text, Theme.accent],
        "DepressedNotInteractable": [Theme.control, Theme.textMuted, Theme.outline],
        "Highlighted": [Theme.accentSoft, Theme.accentLight, Theme.accent]
    })
    readonly property var look: looks[visual.stateName]

    width: Math.max(Theme.touchTarget * 1.5, label.implicitWidth + 2 * Theme.gapLarge)
    height: Theme.compactHeight

    Accessible.role: Accessible.PageTab
    Accessible.name: label.text

    BaseTabItem { tabButton: item; depressedDetection: item; textObject: label }
    BaseTabVisualButton { id: visual }
    ButtonDepressedDetection {}

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: item.look[0]
        border.color: item.look[2]
        border.width: Theme.hairline
        scale: visual.stateName.startsWith("Depressed") ? Theme.pressedScale : 1

        Behavior on color { ColorAnimation { duration: Theme.quick } }
    }
    Label {
        id: label
        anchors.centerIn: parent
        textStyle: Theme.captionStrong
        color: item.look[1]
        singleLine: true
    }
}
