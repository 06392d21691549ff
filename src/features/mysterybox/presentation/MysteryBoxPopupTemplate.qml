import QtQuick
import QtQuick.Layouts
import Vexlin

// The mystery box: when the next one can be claimed, and what it can hold, one entry per set.
Button {
    id: popup

    objectName: "MysteryBoxPopup"
    anchors.fill: parent
    transition: Selectable.None

    MysteryBoxPopup {
        countdownTimer: timer.label
        countdownRoot: timer
        title: heading
        description: about
        disclaimerText: disclaimer
        setDetailEntry: MysteryBoxDetailTemplate {}
        entryAttach: entries
        noSetsFound: noSets
        exitButton: close
    }

    Scrim {}
    Item {
        id: sheet

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height * 0.82

        SheetPanel { anchors.fill: parent }
        VStack {
            id: header

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gapLarge + Theme.gap }
            spacing: Theme.gap

            HStack {
                IconTile { icon: Icons.mysteryBox; color: Theme.gold; round: true }
                VStack {
                    Layout.fillWidth: true
                    spacing: Theme.gapTiny

                    TitleLabel { id: heading; objectName: "Title"; singleLine: true }
                    IconLabel { id: timer; objectName: "Countdown"; icon: Icons.timer; iconColor: Theme.gold }
                }
                IconButton {
                    id: close

                    objectName: "Exit"
                    icon: Icons.close
                    term: "MysteryBox/CLOSE"

                    BackButtonTrigger {}
                }
            }
            Label { id: about; objectName: "Description"; color: Theme.textSecondary }
        }
        Item {
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: disclaimer.top }

            ScrollPage {
                spacing: Theme.gap

                VStack { id: entries; objectName: "Sets"; spacing: Theme.gap }
            }
            EmptyState { id: noSets; objectName: "NoSets"; visible: false; icon: Icons.sets; term: "MysteryBox/NO_SETS" }
        }
        CaptionLabel {
            id: disclaimer

            objectName: "Disclaimer"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            color: Theme.textMuted
            centered: true
        }
    }
}
