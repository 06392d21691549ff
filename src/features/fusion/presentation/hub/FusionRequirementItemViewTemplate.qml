import QtQuick
import QtQuick.Layouts
import Vexlin

// One requirement of a recipe's strip: what it asks for over what the user owns of it, a plus sign towards
// the next one, and a face that says more follow on the last slot.
Item {
    id: cell

    objectName: "FusionRequirement"
    implicitWidth: 168
    implicitHeight: face.contentHeight
    width: implicitWidth
    height: implicitHeight

    FusionRequirementRedeemableItemView {
        plusSign: plus
        seeMoreOverlay: more
        loadingScreen: face.loadingScreen
        textRoot: face.label
        text: face.label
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
    Icon { id: plus; anchors { left: parent.right; verticalCenter: parent.verticalCenter; leftMargin: (Theme.gapLarge - Theme.iconSmall) / 2 } source: Icons.add; size: Theme.iconSmall; color: Theme.textSecondary; visible: false }
    Rectangle {
        id: more

        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.sunken, 0.8)
        visible: false

        Icon { anchors.centerIn: parent; source: Icons.more; size: Theme.iconLarge; color: Theme.text }
    }
}
