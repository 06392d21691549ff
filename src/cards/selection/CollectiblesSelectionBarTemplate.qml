import QtQuick
import QtQuick.Layouts
import Vexlin

// The bottom bar of the card picker: the number chosen, auto select, and accept and cancel; with a preview
// step, the way to the preview and back. Code drives it through `controller`.
Panel {
    id: bar

    readonly property alias controller: controller

    padding: Theme.padding
    radius: Theme.radiusSheet

    CollectiblesSelectionView {
        id: controller
        selectionText: caption
        selectedCountText: count
        autoSelectButton: autoSelect
        autoSelectText: autoSelect.label
        cancelButton: cancel
        acceptButton: accept
        backButton: back
        previewButton: preview
        editButton: edit
    }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        IconButton { id: back; objectName: "SelectionBack"; term: "Common/Back"; icon: Icons.back; visible: false }
        VStack {
            spacing: Theme.gapTiny
            Layout.fillWidth: true

            CaptionLabel { id: caption; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
            HeadingLabel { id: count; objectName: "SelectedCount"; singleLine: true }
        }
        TextButton { id: autoSelect; objectName: "AutoSelect"; compact: true; visible: false }
    }
    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        SecondaryButton { id: cancel; objectName: "CancelSelection"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        PrimaryButton { id: accept; objectName: "AcceptSelection"; term: "Common/Ok"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        SecondaryButton { id: edit; objectName: "EditSelection"; term: "Cards/EDIT_SELECTION"; visible: false; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        PrimaryButton { id: preview; objectName: "PreviewSelection"; term: "Cards/PREVIEW_SELECTION"; visible: false; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}
