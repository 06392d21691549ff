import QtQuick
import QtQuick.Layouts
import Vexlin

// Sorting and filtering a list: what to show, the order, the filters and the list's own options, in a panel
// that scrolls when they are many.
Item {
    objectName: "SortFilterPopup"
    anchors.fill: parent
    visible: false

    SortFilterPopup {
        categoryBlock: categories.controller
        sortBlock: sorts.controller
        filterBlock: filters.controller
        customBlock: custom.controller
        cancelButton: cancel
        acceptButton: accept
        exitButton: exit
        emptyNotice: nothing
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TitleLabel { term: "Common/SORT_FILTER"; singleLine: true; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter }
            IconButton { id: exit; objectName: "Exit"; icon: Icons.close; term: "Design/CLOSE" }
        }
        ScrollRect {
            id: scroller

            objectName: "Choices"
            clip: true
            Layout.fillWidth: true

            LayoutElement { preferredHeight: Math.min(blocks.implicitHeight, 1300) }
            VStack {
                id: blocks

                width: scroller.width
                spacing: Theme.gapLarge

                FilterBlockTemplate { id: categories; objectName: "Categories"; titleTerm: "Popups/SORT_FILTER_CATEGORY"; exclusive: true; allowGroupSwitchOff: false; summary: false; Layout.fillWidth: true }
                FilterBlockTemplate { id: sorts; objectName: "Sorts"; titleTerm: "Popups/SORT_FILTER_SORT"; exclusive: true; allowGroupSwitchOff: false; summary: false; Layout.fillWidth: true }
                FilterBlockTemplate { id: filters; objectName: "Filters"; titleTerm: "Popups/SORT_FILTER_FILTER"; summary: false; Layout.fillWidth: true }
                Label { id: nothing; objectName: "NothingToChoose"; term: "Popups/SORT_FILTER_NOTHING"; color: Theme.textSecondary; Layout.fillWidth: true }
                FilterBlockTemplate { id: custom; objectName: "CustomOptions"; exclusive: true; summary: false; Layout.fillWidth: true }
            }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton {
                id: cancel

                objectName: "Cancel"
                term: "Common/Cancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                BackButtonTrigger {}
            }
            PrimaryButton { id: accept; objectName: "Accept"; term: "Common/Ok"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
