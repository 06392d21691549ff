import QtQuick
import QtQuick.Layouts
import Vexlin

// A collector's profile page: their figures, their five favourite cards at random and what can be done with
// them. The user's own page adds currencies, followers, the online status and shortcuts.
Canvas {
    id: sheet

    objectName: "ProfileDetailCanvas"

    LayoutPanel {}
    Backdrop {}

    // The five slots of the favourite cards, and what shows while there are none.
    component Favourites: Panel {
        id: favourites

        readonly property list<Item> slots: [one, two, three, four, five]
        readonly property alias emptyNote: empty
        readonly property alias loadingArea: cards

        spacing: Theme.gapSmall
        Layout.fillWidth: true

        SectionHeader { term: "ProfileMenu/FAVORITES" }
        Item {
            id: cards

            Layout.fillWidth: true
            implicitHeight: 280

            Row {
                id: row

                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Item { id: one; objectName: "FavouriteSlot"; width: 180; height: 252 }
                Item { id: two; objectName: "FavouriteSlot"; width: 180; height: 252 }
                Item { id: three; objectName: "FavouriteSlot"; width: 180; height: 252 }
                Item { id: four; objectName: "FavouriteSlot"; width: 180; height: 252 }
                Item { id: five; objectName: "FavouriteSlot"; width: 180; height: 252 }
            }
            CaptionLabel {
                id: empty

                objectName: "FavoritesHere"
                anchors.centerIn: parent
                width: parent.width
                centered: true
                term: "ProfileMenu/FAVORITES_HERE"
                color: Theme.textSecondary
                visible: false
            }
        }
    }

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ProfileDetailController {
            localUserInfoRoot: ownPage
            otherUserInfoRoot: otherPage
            localProfileDetailPanel: ownPanel
            otherProfileDetailPanel: otherPanel
            localFavoritesShowcase: ownFavourites
            otherFavoritesShowcase: otherFavourites
            statusPopupSprites: [Icons.statusOnline, Icons.statusAway, Icons.statusOffline, Icons.statusFollowingOnly]
        }
        ProfileShortcutBar {
            settingsButton: settings
            customizeButton: customize
        }
        ProfileDetailPanel {
            id: ownPanel

            collectionScoreButton: ownScore
            collectionScoreTextField: ownScore.valueLabel
            cardsOwnedButton: ownCards
            itemsOwnedTextField: ownCards.valueLabel
            trophyButton: ownTrophies
            trophiesTextField: ownTrophies.valueLabel
            trophiesTitleText: ownTrophies.nameLabel
            trophiesLoadingScreen: ownTrophiesLoading
            diamondButton: gems
            gemsTextField: gems.valueLabel
            coinButton: coins
            coinsTextField: coins.valueLabel
            followersButton: followers
            followersCountText: followers.valueLabel
            followingButton: following
            followingCountText: following.valueLabel
            addFollowingButton: findCollectors
            onlineStatusButton: status
            onlineStatusText: status.label
            statusIndicator: statusDot
            timelineButton: timeline
            loadingScreens: [ownLoading]
        }
        ProfileFavoritesShowcase {
            id: ownFavourites

            collectibles: ownFavouriteCards.slots
            favoritesHereText: ownFavouriteCards.emptyNote
            favoriteCardsLoadingScreen: ownFavouritesLoading
        }
        ProfileDetailPanel {
            id: otherPanel

            collectionScoreButton: otherScore
            collectionScoreTextField: otherScore.valueLabel
            oppCardsOwnedButton: otherCards
            itemsOwnedTextField: otherCards.valueLabel
            trophyButton: otherTrophies
            trophiesTextField: otherTrophies.valueLabel
            trophiesTitleText: otherTrophies.nameLabel
            trophiesLoadingScreen: otherTrophiesLoading
            tradeScore: rating.controller
            addFollowingButton: follow
            followUserImage: follow.leadingIcon
            followText: follow.label
            isFollowingImage: Icons.following
            notFollowingImage: Icons.follow
            oppTradeButton: trade
            oppTradeText: trade.label
            oppCollectionButton: collection
            oppListButton: cardList
            oppListText: cardList.label
            oppBlockButton: block
            blockText: block.label
            oppMuteButton: mute
            muteText: mute.label
            oppReportButton: report
        }
        ProfileFavoritesShowcase {
            id: otherFavourites

            collectibles: otherFavouriteCards.slots
            favoritesHereText: otherFavouriteCards.emptyNote
            favoriteCardsLoadingScreen: otherFavouritesLoading
        }
        LoadingScreenController { id: ownLoading; loadScreenArea: ownFigures }
        LoadingScreenController { id: ownTrophiesLoading; loadScreenArea: ownTrophies }
        LoadingScreenController { id: otherTrophiesLoading; loadScreenArea: otherTrophies }
        LoadingScreenController { id: ownFavouritesLoading; loadScreenArea: ownFavouriteCards.loadingArea }
        LoadingScreenController { id: otherFavouritesLoading; loadScreenArea: otherFavouriteCards.loadingArea }
    }

    ScrollPage {
        spacing: Theme.gap

        VStack {
            id: ownPage

            objectName: "OwnProfile"
            spacing: Theme.gap
            Layout.fillWidth: true

            HStack {
                id: ownFigures

                spacing: Theme.gapSmall
                Layout.fillWidth: true

                ProfileFigure { id: ownScore; objectName: "CollectionScore"; term: "ProfileMenu/COLLECTION_SCORE" }
                ProfileFigure { id: ownCards; objectName: "CardsOwned"; term: "ProfileMenu/CARDS_OWNED" }
                ProfileFigure { id: ownTrophies; objectName: "Trophies"; term: "Awards/TROPHIES" }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                ProfileFigure { id: gems; objectName: "Gems"; term: "ProfileMenu/GEMS" }
                ProfileFigure { id: coins; objectName: "Coins"; term: "ProfileMenu/COINS" }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                ProfileFigure { id: followers; objectName: "Followers"; term: "Social/FOLLOWERS" }
                ProfileFigure { id: following; objectName: "FollowingCount"; term: "Social/Following" }
                IconButton {
                    id: findCollectors

                    objectName: "FindCollectors"
                    term: "Social/SEARCH_FOR_USERS"
                    icon: Icons.search
                    filled: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                // The status dot stands inside the button, in the colour that the indicator's marks say.
                Item {
                    LayoutElement { ignoreLayout: true }

                    ProfileStatusIndicator { id: statusDot; onlineImage: online; awayImage: away }
                    Item { id: online }
                    Item { id: away }
                }
                SecondaryButton {
                    id: status

                    objectName: "OnlineStatus"
                    compact: true
                    icon: Icons.circle
                    leadingIcon.tint: online.visible ? Theme.success : away.visible ? Theme.warning : Theme.textMuted
                    trailingIcon: Icons.dropDown
                }
                Spacer {}
                SecondaryButton { id: timeline; objectName: "Timeline"; compact: true; term: "ProfileMenu/TIMELINE"; icon: Icons.timeline; visible: false }
            }
            Favourites { id: ownFavouriteCards; objectName: "OwnFavourites" }
            SpotlightSection {
                id: ownRecent

                objectName: "ProfileRecentlyCollected"
                pageHeight: 280
                itemTemplate: RecentlyCollectedSpotlightItemTemplate {}
                emptyTerm: "Home/RECENTLY_COLLECTED_EMPTY"
                textActionTerm: "Home/RECENTLY_COLLECTED_TO_STORE"
                Layout.fillWidth: true

                RecentlyCollectedSpotlightController { view: ownRecent.view; myFeatureStateScene: 2 }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                SecondaryButton { id: customize; objectName: "Customize"; term: "ProfileMenu/CUSTOMIZE"; icon: Icons.edit; Layout.fillWidth: true }
                SecondaryButton { id: settings; objectName: "ProfileSettings"; term: "NavMenu/SETTINGS"; icon: Icons.settings; Layout.fillWidth: true }
            }
        }

        VStack {
            id: otherPage

            objectName: "OtherProfile"
            spacing: Theme.gap
            visible: false
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                ProfileFigure { id: otherScore; objectName: "CollectionScore"; term: "ProfileMenu/COLLECTION_SCORE" }
                ProfileFigure { id: otherCards; objectName: "CardsOwned"; term: "ProfileMenu/CARDS_OWNED" }
                ProfileFigure { id: otherTrophies; objectName: "Trophies"; term: "Awards/TROPHIES" }
            }
            Panel {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                CaptionLabel { term: "ProfileMenu/TRADE_RATING"; color: Theme.textSecondary }
                RatingStarsTemplate { id: rating }
            }
            // The buttons of a row share it in halves, whatever their names' lengths.
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                PrimaryButton { id: follow; objectName: "FollowCollector"; icon: Icons.follow; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: trade.implicitHeight

                    SecondaryButton { id: trade; objectName: "TradeWith"; anchors.fill: parent; term: "ProfileMenu/TRADE"; icon: Icons.trade }
                }
            }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                SecondaryButton { id: collection; objectName: "TheirCollection"; term: "NavMenu/COLLECTION"; icon: Icons.collection; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: cardList.implicitHeight

                    SecondaryButton { id: cardList; objectName: "TheirLists"; anchors.fill: parent; term: "ProfileMenu/CARD_LISTS"; icon: Icons.list }
                }
            }
            Favourites { id: otherFavouriteCards; objectName: "TheirFavourites" }
            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                SecondaryButton { id: block; objectName: "BlockCollector"; icon: Icons.block; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                SecondaryButton { id: mute; objectName: "MuteCollector"; icon: Icons.bellOff; visible: false; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                SecondaryButton { id: report; objectName: "ReportCollector"; term: "ProfileMenu/REPORT"; icon: Icons.report; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }
        }
    }
}
