import QtQuick
import QtQuick.Layouts
import Vexlin

// Five of the collector's favourite cards, drawn at random.
Panel {
    readonly property alias module: logic

    spacing: Theme.gapSmall
    Layout.fillWidth: true

    ProfileFavoritesShowcaseModule {
        id: logic

        favoritesRoot: Item { objectName: "FavouriteSlot"; width: 180; height: 252 }
        favoritesParent: row
        favoritesBlockBanner: ownHeading
        otherUserFavoritesHeader: theirHeading
        favoriteCardsLoadingScreen: loading
        favoritesHereText: empty
    }

    SectionHeader { id: ownHeading; term: "ProfileMenu/FAVORITES" }
    HeadingLabel { id: theirHeading; objectName: "TheirFavouritesHeading"; richText: false; singleLine: true; visible: false; Layout.fillWidth: true }
    Item {
        id: area

        Layout.fillWidth: true
        implicitHeight: 280

        LoadingScreenController { id: loading; loadScreenArea: area }
        Row { id: row; anchors.centerIn: parent; spacing: Theme.gapSmall }
        CaptionLabel { id: empty; objectName: "FavoritesHere"; anchors.centerIn: parent; width: parent.width; centered: true; color: Theme.textSecondary; visible: false }
    }
}
