import QtQuick
import Vexlin

// One prize of the arcade: a picture of its kind, or the card, pack or avatar itself, on a round plate; a
// check once it is won.
SceneObject {
    id: slot

    property alias prizeImages: logic.prizeImages
    readonly property alias controller: logic

    width: 190
    height: 190

    AttachPointItem {
        id: logic

        image: picture
        claimedPrizeVisual: won
        unclaimedPrizeVisual: plate
        button: tap
        itemAttach: holder
    }

    Rectangle { id: plate; anchors.fill: parent; radius: width / 2; color: Theme.surface; border.color: Theme.accent; border.width: Theme.stroke }
    Rectangle {
        id: won

        anchors.fill: parent
        radius: width / 2
        color: Theme.alpha(Theme.success, Theme.tintOpacity)
        border.color: Theme.success
        border.width: Theme.stroke
        visible: false
        Icon { objectName: "PrizeWon"; anchors.centerIn: parent; source: Icons.checkCircle; size: Theme.iconHuge; color: Theme.success }
    }
    RawImage { id: picture; objectName: "PrizePicture"; anchors.centerIn: parent; width: 110; height: 110; fit: RawImage.Contain }
    Item { id: holder; anchors.centerIn: parent; width: 130; height: 182; scale: 0.8 }
    DesignButton { id: tap; objectName: "Prize"; anchors.fill: parent; interactable: false }
}
