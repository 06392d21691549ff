import QtQuick
import QtQuick.Layouts
import Vexlin

// The older profile page: the collector's avatar, name and online status, a note while they are blocked,
// their followers with the one action that fits, their figures, and their favourite cards. The user's own
// page adds the VIP ladder; another collector's their lists, curated collections and a trade.
Canvas {
    id: sheet

    objectName: "ProfileDetailCanvas"

    LayoutPanel {}
    Backdrop {}

    // A collector's figures, each leading to its screen, with the trade rating under them. Coins and gems are
    // the user's own: another collector's page leaves them out.
    component Stats: VStack {
        id: stats

        readonly property alias widget: figures
        property bool own: true

        spacing: Theme.gapSmall
        Layout.fillWidth: true

        UserStatsWidget {
            id: figures

            cardCountButton: cards
            coinsButton: stats.own ? coins : null
            diamondsButton: stats.own ? gems : null
            collectionScoreButton: score
            xpButton: xp
            trophiesButton: trophies
            trophiesLoadingScreen: trophiesLoading
            tradeRatingText: rating
            ratingsCountText: ratings.label
            tradeRatingTemplate: "<b>{0}</b>/5"
        }
        LoadingScreenController { id: trophiesLoading; loadScreenArea: trophies }

        GridLayout {
            columns: stats.own ? 3 : 2
            columnSpacing: Theme.gapSmall
            rowSpacing: Theme.gapSmall
            Layout.fillWidth: true

            ProfileFigure { id: cards; objectName: "CardsOwned"; term: "ProfileMenu/CARDS_OWNED"; texts: [cards.valueLabel] }
            ProfileFigure { id: coins; objectName: "Coins"; term: "ProfileMenu/COINS"; texts: [coins.valueLabel]; visible: stats.own }
            ProfileFigure { id: gems; objectName: "Gems"; term: "ProfileMenu/GEMS"; texts: [gems.valueLabel]; visible: stats.own }
            ProfileFigure { id: score; objectName: "CollectionScore"; term: "ProfileMenu/COLLECTION_SCORE"; texts: [score.valueLabel] }
            ProfileFigure { id: xp; objectName: "Experience"; term: "ProfileMenu/EXPERIENCE"; texts: [xp.valueLabel] }
            ProfileFigure { id: trophies; objectName: "Trophies"; term: "ProfileMenu/TROPHIES"; texts: [trophies.valueLabel] }
        }
        Panel {
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                CaptionLabel { term: "ProfileMenu/TRADE_RATING"; color: Theme.textSecondary; singleLine: true }
                Label { id: rating; objectName: "TradeRating"; singleLine: true }
                Spacer {}
                IconLabel { id: ratings; objectName: "TradeRatingCount"; icon: Icons.star; iconColor: Theme.gold; color: Theme.textSecondary }
            }
        }
    }

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ProfileDetail {
            profileAvatar: avatarLogic
            usernameText: name
            blockedText: blockedNote
            profileFollowWidget: follow
            userStatsWidget: ownStats.widget
            oppStatsWidget: otherStats.widget
            oppActionsWidget: actions
            onlineStatusWidget: onlineStatus
            vipProfileModule: vip.module
            favoritesShowcaseModule: favourites.module
            modularUserInfoRoot: info
            modularUserInfoLoadingController: pageLoading
        }
        LoadingScreenController { id: pageLoading; loadScreenArea: sheet }
    }

    ScrollPage {
        spacing: Theme.gap

        VStack {
            id: info

            objectName: "OlderProfile"
            spacing: Theme.gap
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                Item {
                    implicitWidth: 220
                    implicitHeight: 220

                    Avatar { id: avatarLogic; image: picture; textureFetch: fetch; button: avatarButton }
                    TextureFetchAsync { id: fetch }
                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.control }
                    RawImage { id: picture; objectName: "ProfileAvatarPicture"; anchors.fill: parent; radius: width / 2 }
                    Button { id: avatarButton; objectName: "ProfileAvatar"; anchors.fill: parent; Accessible.name: Loc.get("Profiles/AVATAR") }
                }
                VStack {
                    spacing: Theme.gapSmall
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter

                    TitleLabel { id: name; objectName: "ProfileUserName"; richText: false; singleLine: true; Layout.fillWidth: true }
                    HStack {
                        Layout.fillWidth: true

                        OnlineStatusButton { id: status; objectName: "OnlineStatus" }
                        Spacer {}
                    }
                    OnlineStatusWidget {
                        id: onlineStatus

                        onlineStatusButton: status
                        onlineIcon: Icons.statusOnline
                        offlineIcon: Icons.statusOffline
                        awayIcon: Icons.statusAway
                        friendsOnlyIcon: Icons.statusFollowingOnly
                    }
                }
            }
            Notice { id: blockedNote; objectName: "BlockedNote"; icon: Icons.block; color: Theme.danger; term: "ProfileMenu/BLOCKED_NOTE"; visible: false; Layout.fillWidth: true }

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                ProfileFollowWidget {
                    id: follow

                    followersButton: followers
                    followingButton: following
                    userSearchButton: findCollectors
                    userAddButton: followCollector
                    userFollowingButton: unfollowCollector
                    userBlockedButton: unblockCollector
                }
                ProfileFigure { id: followers; objectName: "Followers"; term: "Social/FOLLOWERS"; texts: [followers.valueLabel] }
                ProfileFigure { id: following; objectName: "FollowingCount"; term: "Social/Following"; texts: [following.valueLabel] }
            }
            PrimaryButton { id: findCollectors; objectName: "FindCollectors"; term: "Social/SEARCH_FOR_USERS"; icon: Icons.search; visible: false; Layout.fillWidth: true }
            PrimaryButton { id: followCollector; objectName: "FollowCollector"; term: "Social/FOLLOW"; icon: Icons.follow; visible: false; Layout.fillWidth: true }
            SecondaryButton { id: unfollowCollector; objectName: "UnfollowCollector"; term: "Social/FOLLOWING"; icon: Icons.following; visible: false; Layout.fillWidth: true }
            SecondaryButton { id: unblockCollector; objectName: "UnblockCollector"; term: "Common/UNBLOCK"; icon: Icons.block; visible: false; Layout.fillWidth: true }

            Stats { id: ownStats; objectName: "OwnStats" }
            Stats { id: otherStats; objectName: "TheirStats"; own: false; visible: false }

            VStack {
                objectName: "TheirActions"
                spacing: Theme.gapSmall
                visible: false
                Layout.fillWidth: true

                OtherProfileActionsWidget {
                    id: actions

                    tradeListButton: tradeList
                    wishListButton: wishList
                    curatedButton: curated
                    startTradeButton: trade
                }

                HStack {
                    spacing: Theme.gapSmall
                    Layout.fillWidth: true

                    SecondaryButton { id: tradeList; objectName: "TheirTradeList"; term: "ProfileMenu/THEIR_TRADE_LIST"; icon: Icons.list; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                    SecondaryButton { id: wishList; objectName: "TheirWishList"; term: "ProfileMenu/THEIR_WISH_LIST"; icon: Icons.bookmark; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                }
                HStack {
                    spacing: Theme.gapSmall
                    Layout.fillWidth: true

                    SecondaryButton { id: curated; objectName: "TheirCuratedCollections"; term: "ProfileMenu/CURATED_COLLECTIONS"; icon: Icons.binder; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                    PrimaryButton { id: trade; objectName: "TradeWith"; term: "ProfileMenu/TRADE"; icon: Icons.trade; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                }
            }

            VipModuleTemplate { id: vip; visible: false }
            FavouritesModuleTemplate { id: favourites }
        }
    }
}
