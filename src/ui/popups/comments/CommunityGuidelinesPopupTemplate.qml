import QtQuick
import QtQuick.Layouts
import Vexlin

// Asks the user to accept the community guidelines, and can show them.
Item {
    objectName: "CommunityGuidelinesPopup"
    anchors.fill: parent
    visible: false

    CommunityGuidelinesPopup {
        confirmButton: agree
        cancelButton: decline
        communityGuidelinesButton: guidelines
        confirmButtonText: agree.label
        cancelButtonText: decline.label
        communityGuidelinesButtonText: guidelines.label
        titleText: heading
        descriptionText: body
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gapLarge

        IconTile { icon: Icons.feed; size: 160; round: true; Layout.alignment: Qt.AlignHCenter }
        TitleLabel { id: heading; objectName: "Title"; centered: true; Layout.fillWidth: true }
        Label { id: body; objectName: "Description"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        TextButton { id: guidelines; objectName: "Guidelines"; trailingIcon: Icons.link; Layout.alignment: Qt.AlignHCenter }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            SecondaryButton {
                id: decline

                objectName: "Decline"
                Layout.fillWidth: true
                Layout.preferredWidth: 1

                BackButtonTrigger {}
            }
            PrimaryButton { id: agree; objectName: "Agree"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
