import QtQuick
import Vexlin

// The bottom bar under the screens, with its panel of further features above it.
Canvas {
    objectName: "NavigationBarCanvas"
    sortOrder: 10

    Item {
        objectName: "NavigationBar"

        LayoutTemplatePanel { panelType: LayoutModes.Bottom }
        TransitionEnhanceable { id: shown; transitionTime: 0.2 }
        TransitionEnhanceable { id: expansion; transitionTime: 0.2 }
        NavigationBar {
            visibilityEnahanceable: shown
            coreSelectionIndicator: indicator
            homeButton: home
            storeButton: store
            collectionButton: collection
            moreButton: more
            expansionEnahanceable: expansion
            pressOutsideHandler: outside
            contestButton: contests
            tradeButton: trade
            craftingButton: crafting
            setsButton: sets
            questButton: quests
            missionsButton: missions
            eventsButton: events
        }

        // Hidden with the bar, while the bar's controller stays awake.
        Item {
            anchors.fill: parent
            opacity: shown.level
            visible: shown.level > 0

            // The panel rises above the bar, over the bottom of the screen.
            Item {
                objectName: "MoreFeatures"
                anchors { left: parent.left; right: parent.right; bottom: parent.top }
                height: panel.height + Theme.gap
                opacity: expansion.level
                visible: expansion.level > 0

                Panel {
                    id: panel

                    objectName: "MoreFeaturesPanel"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                    color: Theme.raised
                    padding: Theme.gap

                    PressOutsideHandler { id: outside; additionalChecks: [more] }
                    Flow {
                        width: parent.width
                        spacing: Theme.gapSmall

                        NavigationBarButton { id: contests; icon: Icons.contest; term: "NavBar/CONTESTS" }
                        NavigationBarButton { id: trade; icon: Icons.trade; term: "NavBar/TRADE" }
                        NavigationBarButton { id: crafting; icon: Icons.craft; term: "NavBar/CRAFTING" }
                        NavigationBarButton { id: sets; icon: Icons.sets; term: "NavBar/AWARDS" }
                        NavigationBarButton { id: quests; icon: Icons.quest; term: "NavBar/QUESTS" }
                        NavigationBarButton { id: missions; icon: Icons.mission; term: "NavBar/MISSIONS" }
                        NavigationBarButton { id: events; icon: Icons.event; term: "NavBar/EVENTS" }
                    }
                }
            }

            Rectangle {
                anchors.fill: parent
                color: Theme.surface

                Divider { anchors { left: parent.left; right: parent.right; top: parent.top } }
                Row {
                    anchors { top: parent.top; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
                    spacing: Theme.gap

                    NavigationBarButton { id: home; icon: Icons.home; term: "NavBar/HOME" }
                    NavigationBarButton { id: store; icon: Icons.store; term: "NavBar/STORE" }
                    NavigationBarButton { id: collection; icon: Icons.collection; term: "NavBar/COLLECTION" }
                    NavigationBarButton { id: more; icon: Icons.more; term: "NavBar/MORE" }
                }
                Rectangle {
                    id: indicator

                    objectName: "SelectionIndicator"
                    y: Theme.gapTiny
                    width: Theme.iconHuge
                    height: Theme.stroke
                    radius: height / 2
                    color: Theme.accent
                    visible: false
                }
            }
        }
    }
}
