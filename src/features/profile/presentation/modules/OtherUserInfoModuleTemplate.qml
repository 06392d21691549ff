import QtQuick
import QtQuick.Layouts
import Vexlin

// Another collector's figures: collection score, cards, trophies and trade rating.
VStack {
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    OtherUserInfoPanelModule {
        collectionScoreButton: score
        collectionScoreTextField: score.valueLabel
        cardsOwnedButton: cards
        itemsOwnedTextField: cards.valueLabel
        cardsTitleText: cards.nameLabel
        oppTrophyButton: trophies
        trophiesTextField: trophies.valueLabel
        trophiesTitleText: trophies.nameLabel
        trophiesLoadingScreen: trophiesLoading
        tradeScore: rating.controller
    }
    LoadingScreenController { id: trophiesLoading; loadScreenArea: trophies }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        ProfileFigure { id: score; objectName: "CollectionScore"; term: "ProfileMenu/COLLECTION_SCORE" }
        ProfileFigure { id: cards; objectName: "CardsOwned" }
        ProfileFigure { id: trophies; objectName: "Trophies" }
    }
    Panel {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        CaptionLabel { term: "ProfileMenu/TRADE_RATING"; color: Theme.textSecondary }
        RatingStarsTemplate { id: rating }
    }
}
