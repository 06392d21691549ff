import QtQuick
import QtQuick.Layouts
import Vexlin

// One reward of a direct-purchase tier, a page of the reward carousel: its picture and amount, with the
// bundle's summary beside it on the first page and a pack's odds where it has them.
SnapScrollCell {
    id: cell

    objectName: "ProductReward"
    width: 640
    // The reward's face, its picture and its name under it, stands whole inside the padding.
    height: 400

    ProductRedeemableItemView {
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
        oddsRoot: odds
        oddsDisplayWidget: odds.controller
        moreOddsDetailsButton: moreOdds
        productScrollHeader: summary
    }

    Plate { anchors.fill: parent; radius: Theme.radius }
    HStack {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        Item {
            Layout.preferredWidth: 200
            Layout.fillHeight: true

            RedeemableItemFace { id: face; anchors.fill: undefined; width: parent.width; height: parent.height }
        }
        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            DPMProductScrollHeaderTemplate { id: summary; Layout.fillWidth: true; visible: false }
            OddsTableTemplate { id: odds; Layout.fillWidth: true; visible: false }
            TextButton { id: moreOdds; term: "DPM/MORE_ODDS"; compact: true; visible: false }
        }
    }
}
