import QtQuick
import Vexlin

// A titled group of options, with a line that sums up what is chosen. Exclusive, one option is on at a time.
VStack {
    id: block

    property bool exclusive: false
    readonly property alias controller: controller

    objectName: "FilterBlock"
    spacing: Theme.gapSmall

    ToggleBlock {
        id: controller

        toggleGroup: block.exclusive ? group : null
        toggleTemplate: ToggleOptionTemplate {}
        toggleParent: options
        toggleBlockTitle: title
        descriptionText: description
        colorTintGraphicTargets: [title]
    }
    ToggleGroup { id: group; allowSwitchOff: true }

    HeadingLabel { id: title; singleLine: true; visible: text !== "" }
    VStack { id: options }
    CaptionLabel { id: description; color: Theme.textSecondary; visible: text !== "" }
}
