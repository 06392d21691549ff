import QtQuick
import QtQuick.Layouts
import Vexlin

// What a recipe needs, beside what the user owns, and the button that crafts it once it can be made.
Item {
    objectName: "CraftingRequirementsPopup"
    anchors.fill: parent
    visible: false

    CraftingRequirementsPopup {
        searchRoot: searchRow
        rarityRoot: rarityRow
        yearRoot: yearRow
        title: heading
        searchText: searchValue
        rarityText: rarityValue
        yearText: yearValue
        yearHeaderText: yearName
        requiredText: required
        craftButton: craft
        meter: meter.controller
        backButton: back
        requirementsMetColor: Theme.success
        requirementsNotMetColor: Theme.text
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        TitleLabel { id: heading; objectName: "Title"; centered: true; Layout.fillWidth: true }
        RowGroup {
            Layout.fillWidth: true

            HStack { id: searchRow; padding: Theme.gap; CaptionLabel { term: "Crafting/SEARCH"; color: Theme.textMuted; Layout.fillWidth: true } Label { id: searchValue; textStyle: Theme.bodyStrong } }
            HStack { id: rarityRow; padding: Theme.gap; CaptionLabel { term: "Crafting/RARITY"; color: Theme.textMuted; Layout.fillWidth: true } Label { id: rarityValue; textStyle: Theme.bodyStrong } }
            HStack { id: yearRow; padding: Theme.gap; CaptionLabel { id: yearName; color: Theme.textMuted; Layout.fillWidth: true } Label { id: yearValue; textStyle: Theme.bodyStrong } }
            HStack { padding: Theme.gap; CaptionLabel { term: "Crafting/REQUIRED"; color: Theme.textMuted; Layout.fillWidth: true } Label { id: required; objectName: "RequiredCount"; textStyle: Theme.heading } }
        }
        MeterTemplate { id: meter; objectName: "Progress"; term: "Crafting/OWNED"; Layout.fillWidth: true }
        PrimaryButton { id: craft; objectName: "Craft"; term: "Crafting/CRAFT"; Layout.fillWidth: true }
        TextButton {
            id: back

            objectName: "Back"
            term: "Common/Back"
            Layout.alignment: Qt.AlignHCenter

            BackButtonTrigger {}
        }
    }
}
