import QtQuick
import QtQuick.Layouts
import Vexlin

// The titles a claim unlocked for the profile's two title slots: the list grows to five titles and scrolls on
// for the rest, one title at a time.
Item {
    objectName: "UserTitleStep"
    anchors.fill: parent

    UserTitleGroupRedemptionSequence { propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields }
    UserTitleRedemptionListPropertyField { key: "All"; list: titles }
    SequenceActionChain { id: reveal; actions: [panel.entrance, grow, titles, panel.hold] }
    SequenceActionRectSize { id: grow; rect: area; time: 0.35 }
    UserTitleRedemptionListSequence {
        id: titles

        resizer: grow
        scrollView: scroller
        slotParent: list
        slotSequenceTemplate: UserTitleSlotTemplate {}
    }

    CelebrationPanel {
        id: panel

        IconTile { Layout.alignment: Qt.AlignHCenter; icon: Icons.tag; color: Theme.gold; size: 240; round: true }
        TitleLabel { term: "Redemption/NEW_TITLES"; centered: true }
        Label { term: "Redemption/NEW_TITLES_DETAIL"; color: Theme.textSecondary; centered: true }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: area.height

            Item {
                id: area

                objectName: "UserTitles"
                width: parent.width
                height: 0
                clip: true

                ScrollRect {
                    id: scroller

                    anchors.fill: parent
                    content: list
                    data: Column { id: list; width: scroller.width }
                }
            }
        }
    }
}
