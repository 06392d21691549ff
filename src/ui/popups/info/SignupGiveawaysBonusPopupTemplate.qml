import QtQuick
import QtQuick.Layouts
import Vexlin

// Welcomes a new collector with the bonus for signing up.
Item {
    objectName: "SignupGiveawaysBonusPopup"
    anchors.fill: parent
    visible: false

    SignupGiveawaysBonusPopup { claimButton: claim }
    // Takes the tooltips of guides that point into the popup.
    GuidePopupInteractionItem { forceInteractElement: claim; tooltipPointerEventHandler: claim; tooltipAttachTransform: claim }

    Scrim {}
    DialogPanel {
        spacing: Theme.gapLarge

        Item {
            implicitHeight: 240
            Layout.fillWidth: true

            Glow { size: 480; color: Theme.alpha(Theme.gold, Theme.glowOpacity) }
            IconTile { anchors.centerIn: parent; icon: Icons.gift; color: Theme.gold; size: 200; round: true }
        }
        TitleLabel { term: "Popups/SIGNUP_BONUS_TITLE"; centered: true; Layout.fillWidth: true }
        Label { term: "Popups/SIGNUP_BONUS_BODY"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        ClaimButton { id: claim; objectName: "Claim"; term: "Popups/SIGNUP_BONUS_CLAIM"; Layout.fillWidth: true }
    }
}
