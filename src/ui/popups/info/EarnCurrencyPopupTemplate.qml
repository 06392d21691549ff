import QtQuick
import QtQuick.Layouts
import Vexlin

// Ways to earn currency: watch a video or play apps.
Item {
    objectName: "EarnCurrencyPopup"
    anchors.fill: parent
    visible: false

    EarnCurrencyPopup {
        watchVideoButton: video
        playAppsButton: apps
        cancelButton: cancel
        popupHeader: heading
        popupBody: body
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        IconTile { icon: Icons.coin; color: Theme.gold; size: 160; round: true; Layout.alignment: Qt.AlignHCenter }
        TitleLabel { id: heading; objectName: "Title"; text: Loc.get("Store/EARN_CURRENCY_TITLE"); centered: true; Layout.fillWidth: true }
        Label { id: body; objectName: "Message"; text: Loc.get("Store/EARN_CURRENCY_BODY"); centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        PrimaryButton { id: video; objectName: "WatchVideo"; term: "Store/WATCH_VIDEO"; icon: Icons.play; Layout.fillWidth: true }
        SecondaryButton { id: apps; objectName: "PlayApps"; term: "Store/PLAY_APPS"; icon: Icons.arcade; Layout.fillWidth: true }
        TextButton {
            id: cancel

            objectName: "Cancel"
            term: "Common/Cancel"
            Layout.alignment: Qt.AlignHCenter

            BackButtonTrigger {}
        }
    }
}
