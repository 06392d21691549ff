import QtQuick
import QtQuick.Layouts
import Vexlin

// The welcome card of a new collector: where to start, and a way to put it away.
Item {
    implicitHeight: card.implicitHeight
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true

    WelcomeSpotlightItem { gettingStartedButton: start; hideWelcomeAnnouncementButton: hide }

    Panel {
        id: card

        objectName: "Welcome"
        anchors.fill: parent
        spacing: Theme.gap

        HStack {
            Layout.fillWidth: true
            spacing: Theme.gap
            IconTile { icon: Icons.news; color: Theme.accent }
            TitleLabel { term: "Home/WELCOME_TITLE"; Layout.fillWidth: true }
            IconButton { id: hide; objectName: "HideWelcome"; term: "Common/Close"; icon: Icons.close }
        }
        Label { term: "Home/WELCOME_BODY"; color: Theme.textSecondary; Layout.fillWidth: true }
        PrimaryButton { id: start; objectName: "GettingStarted"; term: "Home/WELCOME_GETTING_STARTED"; Layout.fillWidth: true }
    }
}
