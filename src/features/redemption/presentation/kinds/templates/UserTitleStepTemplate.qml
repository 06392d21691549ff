import QtQuick
import QtQuick.Layouts
import Vexlin

// The titles a claim unlocked for the profile's two title slots.
Item {
    objectName: "UserTitleStep"
    anchors.fill: parent

    UserTitleGroupRedemptionSequence { propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields }
    SequenceActionChain { id: reveal; actions: [panel.entrance, panel.hold] }

    CelebrationPanel {
        id: panel

        IconTile { Layout.alignment: Qt.AlignHCenter; icon: Icons.tag; color: Theme.gold; size: 240; round: true }
        TitleLabel { term: "Redemption/NEW_TITLES"; centered: true }
        Label { term: "Redemption/NEW_TITLES_DETAIL"; color: Theme.textSecondary; centered: true }
    }
}
