import QtQuick
import QtQuick.Layouts
import Vexlin

// One notification in full: its title, when it came, and what it says. Its texts are plain.
Item {
    objectName: "NotificationDetailsPopup"
    anchors.fill: parent
    visible: false

    NotificationDetailsPopup {
        titleText: heading
        datePublishedText: date
        detailsText: body
        closeButton: close
        deleteButton: remove
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TitleLabel { id: heading; objectName: "Title"; richText: false; Layout.fillWidth: true }
            IconButton {
                id: close

                objectName: "Close"
                icon: Icons.close
                term: "Design/CLOSE"

                BackButtonTrigger {}
            }
        }
        CaptionLabel { id: date; objectName: "Date"; richText: false; color: Theme.textMuted; Layout.fillWidth: true }
        Label { id: body; objectName: "Details"; richText: false; color: Theme.textSecondary; Layout.fillWidth: true }
        DangerButton { id: remove; objectName: "Delete"; term: "Popups/DELETE_NOTIFICATION"; icon: Icons.trash; Layout.fillWidth: true }
    }
}
