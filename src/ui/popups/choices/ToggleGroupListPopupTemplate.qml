import QtQuick
import QtQuick.Layouts
import Vexlin

// Titled groups of options to switch on and off, with a switch for all of them.
Item {
    objectName: "ToggleGroupListPopup"
    anchors.fill: parent
    visible: false

    ToggleGroupListPopup {
        filterBlockTemplate: FilterBlockTemplate {}
        filterBlockParent: groups
        cancelButton: cancel
        acceptButton: accept
        exitButton: exit
        header: header
        masterAllToggle: all
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        HStack {
            id: header

            spacing: Theme.gap
            Layout.fillWidth: true

            ComplexToggle {
                id: all

                objectName: "All"
                titleText: allLabel
                onObjects: [allTick]
                implicitHeight: Theme.touchTarget
                Layout.fillWidth: true

                Rectangle {
                    id: allBox

                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    width: 66
                    height: 66
                    radius: Theme.radiusSmall
                    color: all.isOn ? Theme.accent : "transparent"
                    border.width: all.isOn ? 0 : Theme.stroke
                    border.color: Theme.outlineStrong

                    Icon { id: allTick; anchors.centerIn: parent; source: Icons.check; size: Theme.iconMedium; color: Theme.textOnAccent; visible: false }
                }
                Label { id: allLabel; term: "Popups/ALL"; textStyle: Theme.bodyStrong; anchors { left: allBox.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } }
            }
            IconButton { id: exit; objectName: "Exit"; icon: Icons.close; term: "Design/CLOSE" }
        }
        ScrollRect {
            id: scroller

            clip: true
            Layout.fillWidth: true

            LayoutElement { preferredHeight: Math.min(groups.implicitHeight, 1300) }
            VStack { id: groups; width: scroller.width; spacing: Theme.gapLarge }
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
