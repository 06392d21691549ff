import QtQuick
import QtQuick.Layouts
import Vexlin

// Asks before a fusion starts, with the number of cards it will use.
Canvas {
    id: sheet

    objectName: "Canvas"

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        FusionConfirmController { cancelButton: cancel; fuseButton: fuse; countText: count }
    }

    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        TitleLabel { term: "Crafting/Confirmation Title"; centered: true; Layout.fillWidth: true }
        Label { id: count; objectName: "FusionConfirmCount"; centered: true; Layout.fillWidth: true }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton { id: cancel; objectName: "FusionConfirmCancel"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            PrimaryButton { id: fuse; objectName: "FusionConfirmFuse"; term: "Crafting/CRAFT"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
