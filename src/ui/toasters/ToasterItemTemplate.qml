import QtQuick
import QtQuick.Layouts
import Vexlin

// One toaster: an icon, a title and a line of news, a close button, and a way to follow its link. Those waiting
// behind the active one peek out beneath it.
Item {
    id: toaster

    objectName: "Toaster"
    width: parent ? parent.width : 0
    height: card.implicitHeight

    ToasterItemView {
        id: toasterView

        titleText: title
        bodyText: body
        closeButton: close
        panelMap: [
            ToasterPanelKeyPair { key: Toaster.Standard; root: standard; button: standard },
            ToasterPanelKeyPair { key: Toaster.CTA; root: cta; button: ctaButton }
        ]
        iconRoot: badge
        icon: badge.image
        iconMap: [
            ToasterIconKeyPair { key: Toaster.CampaignRequirementComplete; icon: Icons.checkCircle },
            ToasterIconKeyPair { key: Toaster.CampaignTierComplete; icon: Icons.trophy }
        ]
        animator: motion
        showTrigger: "Show"
        activateTrigger: "Activate"
        hideTrigger: "Hide"
    }

    Animator {
        id: motion

        AnimationClip { name: "Show"; duration: 0.3; target: card; opacity: [0, 1]; scale: [0.9, 0.94]; offsetY: [Theme.gapHuge, Theme.gapMedium] }
        AnimationClip { name: "Activate"; duration: 0.3; target: card; opacity: 1; scale: 1; offsetY: 0 }
        AnimationClip {
            name: "Hide"
            duration: 0.25
            target: card
            opacity: 0
            offsetY: -Theme.gapHuge
            onEnded: toasterView.HandleHideComplete()
        }
    }

    Panel {
        id: card

        width: parent.width
        color: Theme.raised
        radius: Theme.radiusLarge
        padding: Theme.gap
        spacing: Theme.gapSmall

        Shadow {}
        HStack {
            spacing: Theme.gap

            IconTile { id: badge; icon: Icons.checkCircle; color: Theme.success; size: 112; round: true; Layout.alignment: Qt.AlignTop }
            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true

                Label { id: title; objectName: "ToasterTitle"; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
                Label { id: body; objectName: "ToasterBody"; textStyle: Theme.caption; color: Theme.textSecondary; Layout.fillWidth: true }
            }
            // Standard toasters lead on through this chevron.
            IconButton { id: standard; objectName: "ToasterLink"; icon: Icons.chevronRight; term: "Notifications/TOASTER_VIEW"; Layout.alignment: Qt.AlignVCenter }
            IconButton { id: close; objectName: "ToasterClose"; icon: Icons.close; iconColor: Theme.textSecondary; term: "Notifications/TOASTER_CLOSE"; Layout.alignment: Qt.AlignTop }
        }
        // The call to action of the other kind.
        Item {
            id: cta

            objectName: "ToasterAction"
            implicitHeight: ctaButton.implicitHeight

            SecondaryButton { id: ctaButton; objectName: "ToasterActionButton"; anchors.fill: parent; compact: true; term: "Notifications/TOASTER_VIEW" }
        }
    }
}
