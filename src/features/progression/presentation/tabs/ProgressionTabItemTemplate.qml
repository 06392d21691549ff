import QtQuick
import Vexlin

// The button of a season's tab: the season's title and, beside it, the number of its levels to claim.
Button {
    id: item

    readonly property bool chosen: visual.stateName === "Highlighted"

    width: Math.max(Theme.touchTarget * 1.5, row.implicitWidth + 2 * Theme.gapLarge)
    height: Theme.touchTarget

    Accessible.role: Accessible.PageTab
    Accessible.name: label.text

    ProgressionTabItem { tabButton: item; depressedDetection: item; textObject: label; rooster: waiting }
    BaseTabVisualButton { id: visual }
    ButtonDepressedDetection {}

    Plate {
        radius: height / 2
        highlighted: item.chosen
        color: highlighted ? Theme.accentSoft : Theme.control
        opacity: visual.stateName === "NotInteractable" ? Theme.disabledOpacity : 1
        scale: visual.stateName.startsWith("Depressed") ? Theme.pressedScale : 1
    }
    HStack {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Label { id: label; textStyle: Theme.captionStrong; color: item.chosen ? Theme.accentLight : Theme.textSecondary; singleLine: true }
        Rectangle {
            objectName: "SeasonTabBadge"
            implicitWidth: Math.max(Theme.iconSmall, count.implicitWidth + Theme.gapSmall * 2)
            implicitHeight: Theme.iconSmall
            radius: height / 2
            color: Theme.danger
            visible: false

            RoosterItem { id: waiting; numberText: count }
            Label { id: count; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
        }
    }
}
