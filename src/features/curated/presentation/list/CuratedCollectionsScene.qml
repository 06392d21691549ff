import QtQuick
import QtQuick.Layouts
import Vexlin

// The curated collections: the user's own or everybody's, another user's, or the user's own to pick one
// from. A search and sort bar sits over the list, which is pulled down to refresh.
Canvas {
    id: sheet

    objectName: "CollectionsCanvas"

    LayoutPanel {}
    Backdrop {}

    CuratedCollectionsController {
        canvas: sheet
        curatedCollectionsView: view
        modeDropdown: mode.controller
        refreshPanel: refresh.panel
    }
    Item {
        anchors.fill: parent

        CuratedCollectionsView {
            id: view

            scrollView: list
            content: list
            noItemsMark: empty
            createCollectionButton: create
            sortFilterView: bar.controller
            showOnViewOwnCollections: [create, ownTitle]
            showOnSelectOwnCollection: [create, pickCaption]
            showOnViewOthersCollections: [theirsTitle]
            showOnSelectOthersCollection: [pickCaption]
            showOnViewAllCollection: [create, allTitle]
        }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            // As wide as the chosen list's name needs, so that it reads at full size in every language.
            DropdownField { id: mode; objectName: "CollectionsMode"; visible: false; Layout.preferredWidth: Math.max(480, implicitWidth) }
            VStack {
                spacing: Theme.gapTiny
                // The drop-down names the list where it shows.
                opacity: mode.visible ? 0 : 1
                Layout.fillWidth: true

                TitleLabel { id: ownTitle; term: "CuratedCollections/MY_COLLECTIONS"; singleLine: true; visible: false; Layout.fillWidth: true }
                TitleLabel { id: allTitle; term: "CuratedCollections/OTHERS_COLLECTIONS"; singleLine: true; visible: false; Layout.fillWidth: true }
                TitleLabel { id: theirsTitle; term: "CuratedCollections/THEIR_COLLECTIONS"; singleLine: true; visible: false; Layout.fillWidth: true }
                VStack {
                    id: pickCaption

                    spacing: Theme.gapTiny
                    visible: false
                    Layout.fillWidth: true

                    TitleLabel { term: "CuratedCollections/PICK_A_COLLECTION"; singleLine: true; Layout.fillWidth: true }
                    CaptionLabel { term: "CuratedCollections/PICK_A_COLLECTION_DETAIL"; color: Theme.textSecondary; Layout.fillWidth: true }
                }
            }
            PrimaryButton { id: create; objectName: "CreateCollection"; term: "CuratedCollections/CREATE_COLLECTION"; icon: Icons.add; compact: true; visible: false }
        }

        SortFilterBarTemplate {
            id: bar
            Layout.fillWidth: true
            controller.noItemsMarks: [nothing]
            controller.noResultsFoundMarks: [noMatch]
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AutoScrollView {
                id: list

                anchors.fill: parent
                layout: AutoScrollView.VerticalList
                spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
                buffer: Theme.gapHuge
                cellTemplate: CuratedCollectionCellTemplate {}

                Item {}
            }
            PullRefreshPanelTemplate { id: refresh; anchors { left: parent.left; right: parent.right; top: parent.top } scrollRect: list }
            Item {
                id: empty

                objectName: "NoCollections"
                anchors.fill: parent
                visible: false

                EmptyState { id: nothing; icon: Icons.collection; term: "CuratedCollections/NO_COLLECTIONS"; detailTerm: "CuratedCollections/NO_COLLECTIONS_DETAIL" }
                EmptyState { id: noMatch; objectName: "NoMatches"; icon: Icons.searchOff; term: "CuratedCollections/NO_MATCHES"; visible: false }
            }
        }
    }
}
