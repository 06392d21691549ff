import QtQuick
import QtQuick.Layouts
import Vexlin

// The seasons: a tab per season, the season's title, end and pass, and its levels from the top down.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ProgressionHubController {
            canvas: sheet
            tabParent: tabs
            tabTemplate: BadgedTabTemplate {}
            levelParent: levels.column
            levelTemplate: ProgressionLevelItemTemplate {}
            scroll: levels
            contentRoot: content
            emptyRoot: empty
            loadingRoot: loading
            seasonTitle: title
            seasonState: state
            seasonTimer: timer
            seasonEndsText: ends
            passButton: buy
            passOwnedRoot: owned
        }
        TimerView { id: timer; timeRemaining: ends }
    }

    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        ScrollRect {
            objectName: "SeasonTabs"
            horizontal: true
            vertical: false
            content: tabs
            implicitHeight: Theme.touchTarget
            clip: true
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            data: HStack { id: tabs; spacing: Theme.gapSmall }
        }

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

                    VStack {
                        spacing: Theme.gapTiny
                        Layout.fillWidth: true

                        HeadingLabel { id: title; objectName: "SeasonTitle"; singleLine: true; elide: Text.ElideRight; Layout.fillWidth: true }
                        CaptionLabel { id: state; objectName: "SeasonState"; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
                        CaptionLabel { id: ends; objectName: "SeasonEnds"; color: Theme.textMuted; singleLine: true; Layout.fillWidth: true }
                    }
                    PrimaryButton { id: buy; objectName: "BuySeasonPass"; term: "Progressions/BUY_PASS"; icon: Icons.star; compact: true; visible: false }
                    StatusTag { id: owned; objectName: "SeasonPassOwned"; term: "Progressions/PASS_OWNED"; icon: Icons.star; color: Theme.gold; visible: false }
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

    LoadingState { id: loading; anchors.centerIn: parent; visible: false }
}
