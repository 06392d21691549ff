import QtQuick
import QtQuick.Layouts
import Vexlin

// The back of a card in the contest editions: the printed back and, for a card that scores from real games,
// its heat and its recent games over the lower part. A card without games shows the printed back alone.
Item {
    objectName: "ScoringCollectibleBack"
    anchors.fill: parent

    // The games' buttons are the card's inner controls, which inspect mode's interaction hands the touches to.
    CollectibleSubView {
        propertyGroup: fields
        interactionLayerGroups: [InteractionLayerGroup { layer: 1; selectables: [older, newer] }]
    }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_BackNormal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }
    GameScorePanelPropertyField {
        key: "Scoring_Games"
        gameInfoObjects: [games]
        nextGameButton: newer
        previousGameButton: older
        scoreWindow: stats
        scoreGraph: graph.controller
        scoreGraphTitle: graphTitle
        gameTime: time
        gameStatus: status
        gamePoints: points
        homeTeamName: homeName
        homeTeamScore: homeScore
        awayTeamName: awayName
        awayTeamScore: awayScore
    }
    HeatPropertyField { key: "Heat_Index"; heatIndexDisplayObjects: [heat]; heatIndexDisplayText: heatName; heatIndexColor: heatSwatch }
    // The boxes read the tier's id, which a hidden text takes from the card.
    TextPropertyField { key: "Heat_Index"; textField: heatId }
    ScoreWindow { id: stats; featuredScoreText: topStat; scoreListText: statList; playerEventTypeNamings: namings }
    ContestPlayerEventNamings { id: namings }

    RawImage {
        id: picture
        objectName: "BackPicture"
        anchors.fill: parent
        radius: Theme.radius
    }

    Rectangle {
        id: games

        objectName: "GameScorePanel"
        visible: false
        color: Theme.surface
        radius: Theme.radius
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: parent.height * 0.62

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            RowLayout {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                CaptionLabel { id: graphTitle; objectName: "GraphTitle"; singleLine: true; Layout.fillWidth: true }
                RowLayout {
                    id: heat

                    objectName: "CardHeat"
                    visible: false
                    spacing: Theme.gapSmall

                    HeatIndex { id: boxes; heatBoxes: [box0, box1, box2, box3]; heatColors: ["#7FB3D5", "#F4D03F", "#F39C12", "#E74C3C"] }
                    Text { id: heatId; visible: false; onTextChanged: boxes.SetValue(text) }
                    RawImage { id: heatSwatch; objectName: "HeatSwatch"; implicitWidth: Theme.gapSmall; implicitHeight: Theme.gap; radius: Theme.gapSmall / 2 }
                    CaptionLabel { id: heatName; objectName: "HeatName"; color: Theme.text; singleLine: true }
                    Item { id: box0; implicitWidth: Theme.gapSmall; implicitHeight: Theme.gap; RawImage { objectName: "Fill"; anchors.fill: parent; radius: 2 } }
                    Item { id: box1; implicitWidth: Theme.gapSmall; implicitHeight: Theme.gap; RawImage { objectName: "Fill"; anchors.fill: parent; radius: 2 } }
                    Item { id: box2; implicitWidth: Theme.gapSmall; implicitHeight: Theme.gap; RawImage { objectName: "Fill"; anchors.fill: parent; radius: 2 } }
                    Item { id: box3; implicitWidth: Theme.gapSmall; implicitHeight: Theme.gap; RawImage { objectName: "Fill"; anchors.fill: parent; radius: 2 } }
                }
            }
            GraphTemplate { id: graph; Layout.fillWidth: true; Layout.preferredHeight: 150 }
            RowLayout {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                IconButton { id: older; objectName: "OlderGame"; icon: Icons.chevronLeft; term: "Cards/OLDER_GAME" }
                VStack {
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0

                    RowLayout {
                        spacing: Theme.gapSmall
                        Layout.fillWidth: true

                        CaptionLabel { id: homeName; objectName: "HomeTeam"; color: Theme.text; singleLine: true; Layout.fillWidth: true }
                        Label { id: homeScore; objectName: "HomeTeamScore"; singleLine: true }
                    }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Layout.fillWidth: true

                        CaptionLabel { id: awayName; objectName: "AwayTeam"; color: Theme.text; singleLine: true; Layout.fillWidth: true }
                        Label { id: awayScore; objectName: "AwayTeamScore"; singleLine: true }
                    }
                }
                IconButton { id: newer; objectName: "NewerGame"; icon: Icons.chevronRight; term: "Cards/NEWER_GAME" }
            }
            RowLayout {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                CaptionLabel { id: time; objectName: "GameTime"; singleLine: true; Layout.fillWidth: true }
                CaptionLabel { id: status; objectName: "GameStatus"; singleLine: true }
                Label { id: points; objectName: "GamePoints"; color: Theme.accent; singleLine: true }
            }
            Label { id: topStat; objectName: "TopStat"; singleLine: true; Layout.fillWidth: true }
            CaptionLabel { id: statList; objectName: "StatList"; Layout.fillWidth: true; Layout.fillHeight: true; clip: true }
        }
    }
}
