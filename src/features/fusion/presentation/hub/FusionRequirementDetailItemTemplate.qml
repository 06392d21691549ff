import QtQuick
import QtQuick.Layouts
import Vexlin

// One requirement of a recipe: what it asks for with its parallel, years and tags, the cards chosen for it or
// empty slots, and the button to choose them.
Panel {
    id: row

    padding: Theme.padding

    FusionRequirementDetailItem {
        requirementPanel: wanted.panel
        inputPanel: chosen.panel
        selectCraftInputButton: choose
        selectCraftInputButtonRoot: choose
        requirementInfoRoot: info
        rarityTextRoot: rarity
        rarityText: rarity
        yearTextRoot: years
        yearText: years
        searchTextRoot: tags
        searchText: tags
        emptySlotTemplate: Rectangle {
            width: 120
            height: 168
            radius: Theme.radiusSmall
            color: "transparent"
            border.width: Theme.stroke
            border.color: Theme.outline
        }
        emptySlotAttach: slots
    }

    HStack {
        id: info

        spacing: Theme.gap
        Layout.fillWidth: true

        RedeemableItemPanelTemplate { id: wanted }
        VStack {
            spacing: Theme.gapTiny
            Layout.fillWidth: true

            Label { id: rarity; objectName: "RequirementParallel"; singleLine: true; visible: false; Layout.fillWidth: true }
            CaptionLabel { id: years; color: Theme.textSecondary; visible: false; Layout.fillWidth: true }
            CaptionLabel { id: tags; color: Theme.textSecondary; visible: false; Layout.fillWidth: true }
        }
    }
    RedeemableItemPanelTemplate { id: chosen; objectName: "FusionDetailInputs"; Layout.alignment: Qt.AlignHCenter }
    Flow { id: slots; spacing: Theme.gapSmall; Layout.fillWidth: true }
    SecondaryButton { id: choose; objectName: "ChooseCards"; term: "Crafting/SELECT_CARDS"; Layout.fillWidth: true }
}
