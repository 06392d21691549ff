import QtQuick
import Vexlin

// A titled group of options, with a line that sums up what is chosen. Exclusive, one option is on at a time.
VStack {
    id: block

    property bool exclusive: false
    // Whether a tap on the option that is on switches an exclusive block off.
    property bool allowGroupSwitchOff: true
    // A fixed heading; code may set one instead.
    property string titleTerm: ""
    // The line under the options that names those that are on.
    property bool summary: true
    readonly property alias controller: controller

    objectName: "FilterBlock"
    spacing: Theme.gapSmall

    ToggleBlock {
        id: controller

        toggleGroup: block.exclusive ? group : null
        toggleTemplate: ToggleOptionTemplate {}
        toggleParent: options
        toggleBlockTitle: title
        descriptionText: block.summary ? description : null
        colorTintGraphicTargets: [title]
    }
    ToggleGroup { id: group; allowSwitchOff: block.allowGroupSwitchOff }

    HeadingLabel { id: title; term: block.titleTerm; singleLine: true; visible: text !== "" }
    VStack { id: options }
    CaptionLabel { id: description; color: Theme.textSecondary; visible: text !== "" }
}
