import QtQuick
import QtQuick.Layouts
import Vexlin

// The seasons: a tab for each season, ended ones first, each with the season's head and its levels.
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
            tabBarIntegrationController: tabs
            loadingRoot: loading
            // The tabs fetch the seasons themselves, when the screen first shows and after a claim.
            updateOnCanvasBecomeVisible: false
        }

        ProgressionMultiTabSO {
            id: seasons

            objectName: "SeasonTabsAsset"
            definitions: [
                ProgressionTabDefinition {
                    myKey: ProgressionTabDefinition.Active
                    tabButtonPrefab: ProgressionTabItemTemplate {}
                    tabViewPrefab: ProgressionTabTemplate {}
                },
                ProgressionTabDefinition {
                    myKey: ProgressionTabDefinition.Ended
                    tabButtonPrefab: ProgressionTabItemTemplate {}
                    tabViewPrefab: ProgressionTabTemplate {}
                }
            ]
        }
    }

    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gap }
        spacing: Theme.gap

        BaseTabBarIntegrationController {
            id: tabs

            tabBar: strip.controller
            tabViewportAttach: views
            requestedTabSos: [seasons]
        }

        TabStripTemplate {
            id: strip

            objectName: "SeasonTabs"
            implicitHeight: Theme.touchTarget
            inset: Theme.margin
            Layout.fillWidth: true
        }
        Item { id: views; objectName: "SeasonTabViews"; Layout.fillWidth: true; Layout.fillHeight: true }
    }

    LoadingState { id: loading; anchors.centerIn: parent; visible: false }
}
