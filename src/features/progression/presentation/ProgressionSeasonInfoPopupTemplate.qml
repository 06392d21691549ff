import QtQuick
import QtQuick.Layouts
import Vexlin

// What a season is about and how long it runs, with a way on to its pass.
Item {
    objectName: "ProgressionSeasonInfoPopup"
    anchors.fill: parent
    visible: false

    ProgressionSeasonInfoPopup {
        seasonTitle: title
        seasonDescription: description
        timerView: timer
        upsellButton: upsell
        exitButton: close
        progressionImage: picture
        textureFetchAsync: fetch
    }
    TimerView { id: timer; timeRemaining: endsTag.label }
    TextureFetchAsync { id: fetch }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        RawImage { id: picture; objectName: "SeasonImage"; implicitHeight: 320; radius: Theme.radius; color: hasTexture ? Theme.white : Theme.control; fit: RawImage.Cover; Layout.fillWidth: true }
        HeadingLabel { id: title; objectName: "SeasonTitle"; centered: true; Layout.fillWidth: true }
        StatusTag { id: endsTag; objectName: "SeasonEnds"; icon: Icons.clock; color: Theme.accentLight; Layout.alignment: Qt.AlignHCenter }
        Label { id: description; objectName: "SeasonDescription"; color: Theme.textSecondary; centered: true; Layout.fillWidth: true }
        PrimaryButton { id: upsell; objectName: "SeasonPassUpsell"; term: "Progressions/BUY_PASS"; icon: Icons.star; Layout.fillWidth: true }
        SecondaryButton {
            id: close

            objectName: "Close"
            term: "Common/Close"
            Layout.fillWidth: true

            BackButtonTrigger {}
        }
    }
}
