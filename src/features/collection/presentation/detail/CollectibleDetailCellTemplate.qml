import QtQuick
import QtQuick.Layouts
import Vexlin

// One cell of the card detail carousel. In card mode it stays clear: the 3D card hangs in front of it on the
// rig. In info mode its page shows the card's facts beside a small copy of the card.
SnapScrollCell {
    id: cell

    attach: anchor

    Item { id: anchor; anchors.fill: parent }

    // The 3D card hangs behind the carousel: a tap where it shows turns the cards over.
    DesignButton {
        objectName: "CardTap"
        anchors.centerIn: parent
        width: 640
        height: 900
        term: "Cards/FLIP_CARD"
    }

    CollectibleDetailInfoView {
        infoAttach: infoContent
        forSaleColor: Theme.success
        soldOutColor: Theme.danger
        comingSoonColor: Theme.info
        infoRoot: page
        infoViewWindow: window
        scrollView: facts
        cardName: name
        collectibleID: checklist.value
        instanceCount: instances.value
        collectionScoreValue: score.value
        limitedEditionCount: limited.value
        limitedEditionCountObject: limited
        setNameObject: setLine
        releaseYear: year.value
        availabilityImage: availabilityGround
        availabilityText: availability
        setName: setLine.value
        waveAndVariant: waveVariant.value
        setButton: setLink
        searchTerms: search.value
        copySearchButton: copySearch.controller
        affiliation: team.value
        affiliationObject: team
        awardsBadge: award
        xButton: close
    }

    Panel {
        id: page

        objectName: "InfoPage"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 180; bottomMargin: 300 }
        padding: 0
        visible: false

        ScrollPage {
            id: facts

            spacing: Theme.gapMedium

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapMedium

                Item {
                    id: window

                    objectName: "InfoCard"
                    Layout.preferredWidth: 300
                    Layout.preferredHeight: 417

                    Item { id: infoContent; anchors.fill: parent }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.gapSmall

                    TitleLabel { id: name; objectName: "CardName"; Layout.fillWidth: true; richText: false }
                    StatusTag { id: award; term: "Cards/AWARD"; icon: Icons.award; color: Theme.gold; visible: false }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Image { id: availabilityGround; Layout.preferredWidth: 24; Layout.preferredHeight: 24; radius: 12; color: Theme.textMuted }
                        Label { id: availability; textStyle: Theme.caption; color: Theme.textSecondary; singleLine: true }
                    }
                }
                IconButton { id: close; objectName: "CloseInfo"; Layout.alignment: Qt.AlignTop; icon: Icons.close; term: "Common/Close" }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gapMedium
                rowSpacing: Theme.gapMedium

                CollectibleDetailFactTemplate { id: checklist; Layout.fillWidth: true; term: "Cards/CHECKLIST_NUMBER" }
                CollectibleDetailFactTemplate { id: year; Layout.fillWidth: true; term: "Cards/RELEASE_YEAR" }
                CollectibleDetailFactTemplate { id: instances; Layout.fillWidth: true; term: "Cards/IN_EXISTENCE" }
                CollectibleDetailFactTemplate { id: score; Layout.fillWidth: true; term: "Cards/COLLECTION_SCORE" }
                CollectibleDetailFactTemplate { id: limited; Layout.fillWidth: true; term: "Cards/LIMITED_EDITION"; visible: false }
                CollectibleDetailFactTemplate { id: team; Layout.fillWidth: true; term: "Cards/AFFILIATION"; visible: false }
            }

            Divider {}

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    CollectibleDetailFactTemplate { id: setLine; Layout.fillWidth: true; term: "Cards/SET" }
                    CollectibleDetailFactTemplate { id: waveVariant; Layout.fillWidth: true; term: "Cards/WAVE_VARIANT" }
                }
                SecondaryButton { id: setLink; objectName: "SetLink"; compact: true; trailingIcon: Icons.chevronRight; term: "Cards/VIEW_SET" }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                CollectibleDetailFactTemplate { id: search; Layout.fillWidth: true; term: "Cards/SEARCH_TERM" }
                SearchHistoryCopyButtonTemplate { id: copySearch }
            }
        }
    }
}
