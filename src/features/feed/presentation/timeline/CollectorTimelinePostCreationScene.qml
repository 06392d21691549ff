import QtQuick
import QtQuick.Layouts
import Vexlin

// Writing a timeline post: the words, the cards it shows or the list it shares, and the picker that lays
// itself over the screen.
Canvas {
    id: sheet

    objectName: "TimelinePostCreationCanvas"

    LayoutPanel {}
    CollectorTimelinePostEditorController {
        canvas: sheet
        itemsSelectionPopup: picker.controller
        postEntryPopup: composer
    }
    PostEntryPopup {
        id: composer

        titleText: heading
        messageInputField: box
        characterLimitText: counter
        cancelButton: cancel
        submitButton: submit
        submitText: submit.label
        addItemsButton: addItems
        showListButton: showList
        clearListButton: clearList
        showCuratedCollectionButton: showCollection
        redeemableItemPanel: chosen
        showListButtonText: showList.label
        showCuratedCollectionButtonText: showCollection.label
        postTypeText: kind
        selectionText: picked
        scrollView: chosenScroll
        listTypeInfoList: [
            PostEntryListTypeInfo { listType: 1; noCollectiblesWarningTerm: "CollectorTimeline/NO_CARDS_WISH_LIST" },
            PostEntryListTypeInfo { listType: 2; noCollectiblesWarningTerm: "CollectorTimeline/NO_CARDS_TRADE_LIST" },
            PostEntryListTypeInfo { listType: 3; noCollectiblesWarningTerm: "CollectorTimeline/NO_CARDS_CURATED" }
        ]
    }

    Backdrop {}

    ScrollPage {
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TitleLabel { id: heading; objectName: "Title"; Layout.fillWidth: true }
            OverlineLabel { id: kind; objectName: "PostKind"; color: Theme.accentLight }
        }
        InputBox {
            id: box

            objectName: "Comment"
            multiLine: true
            placeholderTerm: "Social/COMMENT_PLACEHOLDER"
            Layout.fillWidth: true
            Layout.preferredHeight: 360
        }
        CaptionLabel { id: counter; objectName: "CharactersLeft"; color: Theme.textMuted; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            CaptionLabel { id: picked; objectName: "Selected"; color: Theme.textSecondary; Layout.fillWidth: true }
            TextButton { id: clearList; objectName: "ClearItems"; term: "CollectorTimeline/CLEAR_ITEMS"; compact: true; padding: 0; visible: false }
        }
        ScrollRect {
            id: chosenScroll

            objectName: "ChosenItems"
            vertical: false
            horizontal: true
            clip: true
            implicitHeight: chosenRow.implicitHeight
            Layout.fillWidth: true

            Item {
                width: Math.max(chosenRow.implicitWidth, chosenScroll.width)
                height: chosenRow.implicitHeight

                HStack { id: chosenRow; spacing: Theme.gapSmall }
                RedeemableItemPanel {
                    id: chosen

                    itemAttach: chosenRow
                    itemTemplate: RedeemableItemViewTemplate {}
                    isRemoveButtonVisible: true
                }
            }
        }
        SecondaryButton { id: addItems; objectName: "AddItems"; term: "CollectorTimeline/ADD_ITEMS"; icon: Icons.add; Layout.fillWidth: true }
        SecondaryButton { id: showList; objectName: "ShowSharedList"; icon: Icons.list; Layout.fillWidth: true }
        SecondaryButton { id: showCollection; objectName: "ShowSharedCollection"; icon: Icons.collection; Layout.fillWidth: true }

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton { id: cancel; objectName: "Cancel"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            PrimaryButton { id: submit; objectName: "Post"; term: "Social/Post"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }

    ItemsSelectionPopupTemplate { id: picker; titleTerm: "CollectorTimeline/SELECT_COLLECTIBLES" }
}
