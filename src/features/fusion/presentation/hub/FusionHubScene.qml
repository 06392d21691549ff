import QtQuick
import QtQuick.Layouts
import Vexlin

// The fusion hub: every recipe the server offers, by group, with a drop-down of groups, a search, and a pull
// that brings it up to date.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        FusionHubController { canvas: sheet; view: hubView; refreshPanel: pull.panel }
        FusionHubView {
            id: hubView

            scrollView: list
            content: list
            modeDropdown: groups.controller
            sortFilterView: bar.controller
            loadingScreenTarget: listArea
            noItemsMark: none
        }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        DropdownField { id: groups; objectName: "FusionGroups"; Layout.fillWidth: true }
        SortFilterBarTemplate { id: bar; Layout.fillWidth: true }
        Item {
            id: listArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            RecycleListTemplate { id: list; objectName: "FusionRecipes"; anchors.fill: parent; cellTemplate: FusionHubDefinitionItemTemplate {} }
            PullRefreshPanelTemplate { id: pull; anchors { left: list.left; right: list.right; top: list.top } scrollRect: list }
            EmptyState { id: none; objectName: "NoFusions"; icon: Icons.fusion; term: "Crafting/NO_FUSIONS"; anchors.centerIn: parent; visible: false }
        }
    }
}
