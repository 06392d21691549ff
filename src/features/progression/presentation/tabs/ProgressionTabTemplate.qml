import QtQuick
import QtQuick.Layouts
import Vexlin

// One season's tab: the season's title, end and pass, and its levels from the top down; or, without a season,
// what the screen says when there is none. An overlay covers it while the seasons are fetched again.
Item {
    id: tab

    anchors.fill: parent ? parent : undefined

    ProgressionTabController {
        loadingScreen: refreshing
        view: seasonView
        tooltipBlueprint: endedSeasonTip
        tooltipDisplaySettings: TooltipDisplaySettings { closeModes: [Tooltip.TapAnywhere] }
        trackerTooltipData: TrackerTooltipData { showTail: true; blockInput: false }
    }
    LoadingScreenController { id: refreshing; loadScreenArea: tab }

    // Said on the tab of an ended season whose rewards still wait.
    Item {
        visible: false

        TooltipBlueprint {
            id: endedSeasonTip

            TooltipBlueprintData {
                type: Tooltip.Title
                titleData: TooltipTextBlockData { term: "Progressions/ENDED_SEASON_TIP_TITLE" }
            }
            TooltipBlueprintData {
                type: Tooltip.Body
                bodyData: TooltipTextBlockData { term: "Progressions/ENDED_SEASON_TIP" }
            }
        }
    }

    Item {
        objectName: "SeasonTab"
        anchors.fill: parent

        TabProgressionsView {
            id: seasonView

            seasonInfo: header
            scroll: levels
            levelParent: levels.column
            levelTemplate: ProgressionLevelItemTemplate {}
            hasDataRoot: content
            noDataRoot: empty
            animationSequenceChain: chain
            seasonState: state
            passOfferRoot: buy
            passOwnedRoot: owned
        }
        ProgressionAnimationSequenceChain { id: chain }
        ProgressionSeasonInfo {
            id: header

            seasonTitle: title
            levelText: level
            xpText: state
            progressBar: meter
            seasonInfoPopupButton: info
            seasonPassPopupButton: buy
            progressionImage: picture
            textureFetchAsync: fetch
            timerView: timer
            timerText: ends
            levelInfoRoot: levelInfo
            bonusLevelUpsellRoot: upsell
            unlockPremiumDefaultAnimators: [unlockStep]
        }
        // The pass's unlock on the season's head: its mark comes in with a flash.
        Item {
            objectName: "PassUnlockStep"
            ProgressionSequenceActionAnimator { id: unlockStep; animator: unlock; animationName: "Unlock"; toggleAnimatorOnPlay: true }
            Animator {
                id: unlock
                AnimationClip { name: "Unlock"; duration: 0.8
                    Keyframes { target: owned; scale: [0.4, 1.3, 1]; ease: Ease.BackOut }
                    Keyframes { target: picture; opacity: [1, 0.6, 1] }
                }
            }
        }
        TimerView { id: timer; timeRemaining: ends }
        TextureFetchAsync { id: fetch }
        ComplexMeter { id: meter; meter: bar.fill; count: count }

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            ColumnLayout {
                id: content

                objectName: "SeasonContent"
                spacing: Theme.gap
                visible: false
                Layout.fillWidth: true
                Layout.fillHeight: true

                Panel {
                    objectName: "SeasonInfo"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin

                    HStack {
                        spacing: Theme.gap
                        Layout.fillWidth: true

                        RawImage { id: picture; objectName: "SeasonImage"; implicitWidth: 176; implicitHeight: 176; radius: Theme.radiusSmall; color: hasTexture ? Theme.white : Theme.control; fit: RawImage.Cover; Layout.alignment: Qt.AlignTop }
                        VStack {
                            spacing: Theme.gapTiny
                            Layout.fillWidth: true

                            HStack {
                                spacing: Theme.gapSmall
                                Layout.fillWidth: true

                                HeadingLabel { id: title; objectName: "SeasonTitle"; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
                                IconButton { id: info; objectName: "SeasonInfoButton"; icon: Icons.info; term: "Progressions/SEASON_INFO" }
                            }
                            VStack {
                                id: levelInfo

                                objectName: "SeasonLevelInfo"
                                spacing: Theme.gapTiny
                                Layout.fillWidth: true

                                HStack {
                                    spacing: Theme.gapSmall
                                    Layout.fillWidth: true

                                    Rectangle {
                                        implicitWidth: 64
                                        implicitHeight: 64
                                        radius: 32
                                        color: Theme.accent

                                        Label { id: level; objectName: "SeasonLevel"; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
                                    }
                                    VStack {
                                        spacing: 2
                                        Layout.fillWidth: true

                                        ProgressBar { id: bar; objectName: "SeasonXpBar"; Layout.fillWidth: true }
                                        CaptionLabel { id: count; objectName: "SeasonXp"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                                    }
                                }
                                CaptionLabel { id: state; objectName: "SeasonState"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                            }
                            CaptionLabel { id: upsell; objectName: "SeasonBonusUpsell"; term: "Progressions/BONUS_UPSELL"; color: Theme.gold; visible: false; Layout.fillWidth: true }
                            HStack {
                                spacing: Theme.gapSmall
                                Layout.fillWidth: true

                                CaptionLabel { id: ends; objectName: "SeasonEnds"; color: Theme.textMuted; singleLine: true; Layout.fillWidth: true }
                                PrimaryButton { id: buy; objectName: "BuySeasonPass"; term: "Progressions/BUY_PASS"; icon: Icons.star; compact: true; visible: false }
                                StatusTag { id: owned; objectName: "SeasonPassOwned"; term: "Progressions/PASS_OWNED"; icon: Icons.star; color: Theme.gold; visible: false }
                            }
                        }
                    }
                }

                ScrollPage {
                    id: levels

                    objectName: "SeasonLevels"
                    anchors.fill: undefined
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }

            Item {
                id: empty

                objectName: "SeasonEmpty"
                visible: false
                Layout.fillWidth: true
                Layout.fillHeight: true

                EmptyState { term: "Progressions/NO_SEASONS"; icon: Icons.vip }
            }
        }
    }
}
