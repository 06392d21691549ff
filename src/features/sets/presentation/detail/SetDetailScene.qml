import QtQuick
import QtQuick.Layouts
import Vexlin

// One set, walked down level by level: its waves, a wave's variants (or an upgradeable set's levels), and a
// variant's cards with its awards.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        SetDetailController {
            canvas: sheet
            view: chrome
            loadingScreen: loading
            wavesList: wavesList
            variantsList: variantsList
            levelsList: levelsList
            collectiblesList: cardsList
            awardsController: awards
        }
        SetDetailView {
            id: chrome

            setView: headerPanel.controller
            completionMeter: completion
            completionMeterRoot: meterContent
            listTitle: listHeading
            listTitleRoot: listHeading
            backButton: back
            backButtonText: back.label
        }
        LoadingScreenController { id: loading; loadScreenArea: page }
        AwardsController { id: awards; snapScrollView: awardCarousel; awardRoot: awardCarousel }
    }

    ColumnLayout {
        id: page

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gapSmall }
        spacing: Theme.gap

        // Flush with the header below it.
        TextButton { id: back; objectName: "SetBack"; icon: Icons.back; padding: 0; visible: false; Layout.alignment: Qt.AlignLeft }

        SetHeaderTemplate { id: headerPanel; Layout.fillWidth: true }

        SnapScrollView {
            id: awardCarousel

            objectName: "VariantAwards"
            implicitHeight: 520
            visible: false
            spacing: Theme.gap
            cellTemplate: AwardCellTemplate {}
            Layout.fillWidth: true
        }

        VStack {
            id: meterPanel

            objectName: "SetCompletion"
            visible: false
            Layout.fillWidth: true

            CompletableComplexMeter {
                id: completion
                meter: bar.fill
                count: count
                percentComplete: percent
                meterBorder: percent
                completionCheckMark: done
            }
            VStack {
                id: meterContent

                spacing: Theme.gapSmall
                Layout.fillWidth: true

                HStack {
                    Label { term: "Sets/COMPLETION"; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
                    Label { id: count; objectName: "SetCompletionCount"; textStyle: Theme.caption; color: Theme.textSecondary; singleLine: true }
                    Label { id: percent; textStyle: Theme.captionStrong; color: Theme.accentLight; singleLine: true }
                    Icon { id: done; source: Icons.checkCircle; tint: Theme.success; size: Theme.iconMedium; visible: false }
                }
                ProgressBar { id: bar; Layout.fillWidth: true }
            }
        }
        TitleLabel { id: listHeading; objectName: "SetListTitle"; singleLine: true; visible: false; Layout.fillWidth: true }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: waves

                anchors.fill: parent

                SetWavesList { id: wavesList; scrollView: wavesScroll; loadingScreen: wavesLoading }
                ScrollViewController { id: wavesScroll; autoScrollView: wavesView }
                LoadingScreenController { id: wavesLoading; loadScreenArea: waves }
                AutoScrollView { id: wavesView; objectName: "Waves"; anchors.fill: parent; cellTemplate: SetWaveRowTemplate {}
                    Item {} }
            }
            Item {
                id: variants

                anchors.fill: parent

                SetVariantsList { id: variantsList; scrollView: variantsScroll; loadingScreen: variantsLoading }
                ScrollViewController { id: variantsScroll; autoScrollView: variantsView }
                LoadingScreenController { id: variantsLoading; loadScreenArea: variants }
                AutoScrollView { id: variantsView; objectName: "Variants"; anchors.fill: parent; cellTemplate: SetVariantRowTemplate {}
                    Item {} }
            }
            Item {
                id: levels

                anchors.fill: parent

                SetLevelsList {
                    id: levelsList

                    scrollView: levelsScroll
                    loadingScreen: levelsLoading
                    variantDescriptionTerms: [
                        SetLevelsListTerm { term: "Sets/LEVEL_BASE" },
                        SetLevelsListTerm { term: "Sets/LEVEL_ONE_COMMON" },
                        SetLevelsListTerm { term: "Sets/LEVEL_ONE_RARE" },
                        SetLevelsListTerm { term: "Sets/LEVEL_ONE_RAREST" },
                        SetLevelsListTerm { term: "Sets/LEVEL_TWO_COMMON" },
                        SetLevelsListTerm { term: "Sets/LEVEL_TWO_RARE" },
                        SetLevelsListTerm { term: "Sets/LEVEL_TWO_RAREST" }
                    ]
                }
                ScrollViewController { id: levelsScroll; autoScrollView: levelsView }
                LoadingScreenController { id: levelsLoading; loadScreenArea: levels }
                AutoScrollView { id: levelsView; objectName: "Levels"; anchors.fill: parent; cellTemplate: SetLevelRowTemplate {}
                    Item {} }
            }
            ColumnLayout {
                id: cards

                anchors.fill: parent
                spacing: Theme.gapSmall

                FilteredSetCollectiblesList {
                    id: cardsList

                    title: cardsTitle
                    loadingScreen: cardsLoading
                    titleLoadingScreen: titleLoading
                    dynamicStoreButton: store
                    collectiblesController: grid.controller
                }
                LoadingScreenController { id: cardsLoading; loadScreenArea: cardsArea }
                LoadingScreenController { id: titleLoading; loadScreenArea: cardsTitle }

                HStack {
                    spacing: Theme.gapSmall
                    Layout.fillWidth: true

                    HeadingLabel { id: cardsTitle; objectName: "SetCardsTitle"; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
                    SecondaryButton { id: store; objectName: "SetStore"; term: "Sets/STORE"; icon: Icons.store; compact: true; visible: false }
                }
                Item {
                    id: cardsArea

                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    FilteredPagedRemovableCollectiblesTemplate { id: grid; anchors.fill: parent; gridCellTemplate: SetCollectibleCellTemplate {} }
                }
            }
        }
    }
}
