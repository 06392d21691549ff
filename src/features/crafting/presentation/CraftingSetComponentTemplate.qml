import QtQuick
import QtQuick.Layouts
import Vexlin

// One crafting set of the hub: its title and the time until it expires, then a row per recipe.
RecycleScrollCell {
    id: cell

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: column.implicitHeight + Theme.gap

    CraftingSetComponent {
        setTitle: title
        setTimer: timer
        noCraftRoot: none
        craftingItemTemplate: CraftingItemComponentTemplate {}
        itemsParent: rows
    }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap

            HeadingLabel { id: title; objectName: "CraftingSetTitle"; singleLine: true; Layout.fillWidth: true }
            CaptionLabel {
                id: time

                objectName: "CraftingSetTimer"
                color: Theme.textSecondary
                singleLine: true

                TimerView { id: timer; timeRemaining: time; allowColorsControl: true; endingSoonTimeInSeconds: 3600; defaultColor: Theme.textSecondary; endingSoonColor: Theme.warning }
            }
        }
        VStack { id: rows; objectName: "CraftingSetRecipes"; spacing: Theme.gapSmall; Layout.fillWidth: true }
        CaptionLabel { id: none; objectName: "CraftingSetEmpty"; term: "Crafting/NO_CRAFTS_IN_SET"; color: Theme.textSecondary; visible: false; Layout.fillWidth: true }
    }
}
