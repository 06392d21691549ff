import QtQuick
import QtQuick.Layouts
import Vexlin

// A reward of an article: what it holds, its title, the claim button and the time until it opens or ends.
SceneObject {
    readonly property alias view: face

    width: parent ? parent.width : 1029
    height: card.implicitHeight + Theme.gap

    ClaimableWidgetController { cwView: face; redeemableItemPanel: items.panel }
    ClaimableWidgetView {
        id: face

        title: name
        claimButton: claim
        expirationTime: countdown.label
        timer: countdown.controller
        enableExpirationText: countdownLook
    }
    DesignButton { id: countdownLook; visible: false }

    Panel {
        id: card

        objectName: "ArticleReward"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: Theme.gapSmall
        highlighted: true

        HeadingLabel { id: name; objectName: "RewardTitle"; centered: true; Layout.fillWidth: true }
        RedeemableItemPanelTemplate { id: items; Layout.alignment: Qt.AlignHCenter }
        TimerTemplate {
            id: countdown

            objectName: "RewardCountdown"
            Layout.alignment: Qt.AlignHCenter
            opacity: countdownLook.usable ? 1 : Theme.disabledOpacity
        }
        ClaimButton { id: claim; objectName: "ClaimReward"; Layout.fillWidth: true; term: "Common/Claim" }
    }
}
