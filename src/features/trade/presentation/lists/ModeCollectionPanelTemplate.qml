import QtQuick
import QtQuick.Layouts
import Vexlin

// One card list of a collector: its title with edit, save, cancel and share, then its cards. The user's own
// list wears the accent colour; another collector's a quieter one.
Panel {
    id: panel

    readonly property alias controller: controller
    property int modeType: 0

    padding: Theme.gap
    spacing: Theme.gapSmall

    ModeCollectionController {
        id: controller

        modeType: panel.modeType
        view: header
        enhanceablePanel: folding
        editEnhanceable: editing
        enhanceableSwitch: looks
        searchbar: grid.view.searchbar
        collectionController: grid.controller
        loadingScreen: saving
        expandButton: expand
        transitionEnhanceable: appear
    }
    ModeCollectionView {
        id: header

        title: heading
        editButton: edit
        shareButton: share
        saveButton: save
        cancelButton: cancel
    }
    EnhanceablePanel { id: folding; controller: unfold; toggleButton: expand }
    TransitionEnhanceable { id: unfold; transitionTime: 0.2 }
    TransitionEnhanceable { id: editing; transitionTime: 0.2 }
    TransitionEnhanceable { id: appear; transitionTime: 0.2 }
    EnhanceableSwitch { id: looks; junctions: [lookJunction] }
    EnhanceableJunction { id: lookJunction; stateEnhanceables: [ownLook, otherLook]; modeEnhanceable: appear }
    TransitionEnhanceable { id: ownLook; transitionTime: 0 }
    TransitionEnhanceable { id: otherLook; transitionTime: 0 }
    LoadingScreenController { id: saving; loadScreenArea: body; gameObjectsToHide: [grid] }

    opacity: appear.level

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        Rectangle { width: 12; height: Theme.iconLarge; radius: 6; color: ownLook.level > 0 ? Theme.accent : Theme.outlineStrong }
        TitleLabel { id: heading; objectName: panel.objectName + "Title"; singleLine: true; Layout.fillWidth: true }
        IconButton { id: share; objectName: "ShareList"; term: "Trades/SHARE_LIST"; icon: Icons.share; visible: false }
        SecondaryButton { id: cancel; objectName: "CancelList"; term: "Common/Cancel"; compact: true; visible: false }
        PrimaryButton { id: save; objectName: "SaveList"; term: "Trades/SAVE_LIST"; compact: true; visible: false }
        IconButton { id: edit; objectName: "EditList"; term: "Trades/EDIT_LIST"; icon: Icons.edit; filled: editing.level > 0.5; visible: false }
        IconButton { id: expand; objectName: "ExpandList"; term: "Trades/SHOW_LIST"; icon: folding.minimized ? Icons.chevronDown : Icons.chevronUp }
    }

    // While a change is saved the cards make way for the spinner, which needs a place that stays shown.
    Item {
        id: body

        Layout.fillWidth: true
        Layout.fillHeight: true

        CollectionGridTemplate {
            id: grid

            objectName: panel.objectName + "Cards"
            anchors.fill: parent
        }
    }
}
