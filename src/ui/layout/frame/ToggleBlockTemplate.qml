import QtQuick
import Vexlin

// A titled group of options, with a line that sums up what is chosen.
VStack {
    id: block

    readonly property alias controller: controller

    spacing: Theme.gapSmall

    ToggleBlock {
        id: controller

        toggleGroup: group
        toggleTemplate: ToggleOptionTemplate {}
        toggleParent: options
        toggleBlockTitle: title
        descriptionText: description
        colorTintGraphicTargets: [title]
        uiBlockers: [blocker]
    }
    ToggleGroup { id: group; allowSwitchOff: true }

    HeadingLabel { id: title; singleLine: true }
    Item {
        implicitHeight: options.implicitHeight

        VStack { id: options; anchors { left: parent.left; right: parent.right } }
        // Stops the options from being touched while the block waits for something.
        Image { id: blocker; anchors.fill: parent; color: "transparent"; visible: false }
    }
    CaptionLabel { id: description; color: Theme.textSecondary }
}
