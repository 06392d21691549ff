import QtQuick
import QtQuick.Layouts
import Vexlin

// One reward: its picture (an icon, a pack, a card, a trophy, an avatar or a colour chip) over its amount
// or name, with a second line and a remove button where the panel allows them.
Item {
    id: cell

    // Without its text the reward shows its picture alone.
    property bool showsText: true
    // The kinds of reward whose amount or name shows, as their type numbers; cards are left out by default.
    property alias showText: view.showText

    objectName: "RedeemableItem"
    implicitWidth: 168
    implicitHeight: face.contentHeight
    width: implicitWidth
    height: implicitHeight

    RedeemableItemView {
        id: view

        loadingScreen: face.loadingScreen
        textRoot: cell.showsText ? face.label : null
        text: cell.showsText ? face.label : null
        secondaryTextRoot: face.secondary
        secondaryText: face.secondary
        imageRoot: face.iconPart
        image: face.icon.image
        coinIcon: Icons.coin
        gemIcon: Icons.gem
        xpIcon: Icons.bolt
        userTitleIcon: Icons.tag
        collectibleRoot: face.cardPart
        collectibleAttach: face.cardPart
        invalidCollectibleMark: face.invalidCard
        avatarRoot: face.avatarPart
        avatar: face.avatarLogic
        setTokensRoot: face.tokensPart
        setTokensButton: face.tokensPart
        parallelRoot: face.parallelPart
        parallelImage: face.chip
        parallelName: face.chipName
        parallelImageButton: face.chipTapped
        parallelInfoButton: face.chipInfo
        craftInfoRoot: face.craftPart
        craftInfoButton: face.craftInfo
        craftInfoImage: face.craftInfo
        trophyRoot: face.trophyPart
        trophyAttach: face.trophyPart
        removeButton: face.remove
    }
    RedeemableItemFace { id: face }
}
