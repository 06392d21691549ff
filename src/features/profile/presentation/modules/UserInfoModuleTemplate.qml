import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's own figures: collection score, cards, trophies, gems and coins, each a way to its screen.
VStack {
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    UserInfoPanelModule {
        collectionScoreButton: score
        collectionScoreTextField: score.valueLabel
        cardsOwnedButton: cards
        itemsOwnedTextField: cards.valueLabel
        cardsTitleText: cards.nameLabel
        trophyButton: trophies
        trophiesTextField: trophies.valueLabel
        trophiesTitleText: trophies.nameLabel
        trophiesLoadingScreen: trophiesLoading
        diamondButton: gems
        gemsTextField: gems.valueLabel
        gemTitleText: gems.nameLabel
        coinButton: coins
        coinsTextField: coins.valueLabel
        coinTitleText: coins.nameLabel
    }
    LoadingScreenController { id: trophiesLoading; loadScreenArea: trophies }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        ProfileFigure { id: score; objectName: "CollectionScore"; term: "ProfileMenu/COLLECTION_SCORE" }
        ProfileFigure { id: cards; objectName: "CardsOwned" }
        ProfileFigure { id: trophies; objectName: "Trophies" }
    }
    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        ProfileFigure { id: gems; objectName: "Gems" }
        ProfileFigure { id: coins; objectName: "Coins" }
    }
}
