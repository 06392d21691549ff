import QtQuick
import QtQuick.Layouts
import Vexlin

// A collection score, and the top share of collectors that it reaches.
Item {
    objectName: "CollectionScorePopup"
    anchors.fill: parent
    visible: false

    CollectionScorePopup {
        backButton: close
        score: scoreValue
        collectionScoreTooLowText: tooLow.label
        loadingScreenController: loading
        meterRoot: rank
        collectionScoreTooLow: tooLow
        percentile: rank.label
        cardsInCollection: cards
    }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        IconTile { icon: Icons.leaderboard; color: Theme.accent; size: 160; round: true; Layout.alignment: Qt.AlignHCenter }
        OverlineLabel { term: "Common/Collection Score"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        DisplayLabel { id: scoreValue; objectName: "Score"; centered: true; singleLine: true; Layout.fillWidth: true }

        Item {
            id: rankArea

            implicitHeight: Theme.buttonHeight
            Layout.fillWidth: true

            LoadingScreenController { id: loading; loadScreenArea: rankArea }
            StatusTag {
                id: rank

                objectName: "Rank"
                anchors.centerIn: parent
                color: Theme.gold
                filled: true
                height: Theme.compactHeight
                icon: Icons.trophy
                visible: false
            }
            Notice {
                id: tooLow

                objectName: "TooLow"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                visible: false
            }
        }

        Label { id: cards; objectName: "CardCount"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        PrimaryButton {
            id: close

            objectName: "Close"
            term: "Common/Ok"
            Layout.fillWidth: true

            BackButtonTrigger {}
        }
    }
}
