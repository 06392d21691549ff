import QtQuick
import QtQuick.Layouts
import Vexlin

// The bottom bar under the screens, with its panel of further features above it, and the navigation menu
// that its menu button opens over the whole screen.
Canvas {
    objectName: "NavigationBarCanvas"
    sortOrder: 10

    NavMenuToggle { id: toggle; toggleNavMenuButton: menu; backgroundButton: scrim; navMenu: drawer; animator: drawerMotion }
    NavMenuView {
        id: menuView

        navMenuToggle: toggle
        newTradeButton: tradeEntry.button
        newsButton: newsEntry.button
        homeButton: homeEntry.button
        collectionButton: collectionEntry.button
        storeButton: storeEntry.button
        craftingButton: craftingEntry.button
        awardsButton: awardsEntry.button
        claimButton: arcadeEntry.button
        missionsButton: missionsEntry.button
        contestsButton: contestsEntry.button
        campaignButton: campaignsEntry.button
        collectorTimelineButton: timelineEntry.button
        launcherButton: launcherEntry.button
        settingsButton: settingsEntry.button
        profileButton: profileEntry.button
        progressionButton: progressionEntry.button
        progressionSlot: progressionSlot
    }
    NavMenuController {
        navMenuView: menuView
        navMenuButtons: [homeEntry.custom, profileEntry.custom, collectionEntry.custom, storeEntry.custom,
            tradeEntry.custom, craftingEntry.custom, awardsEntry.custom, contestsEntry.custom,
            campaignsEntry.custom, missionsEntry.custom, progressionEntry.custom, arcadeEntry.custom,
            newsEntry.custom, timelineEntry.custom, launcherEntry.custom, settingsEntry.custom]
    }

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
                        id: moreGrid

                        // Four to a row, each as wide as the row allows, so that a long name has room; three where a
                        // name, as some languages have, is too long even for that.
                        readonly property int columns: {
                            const room = (width - 3 * spacing) / 4 - Theme.gapSmall
                            for (let index = 0; index < children.length; ++index) {
                                if (children[index].visible && children[index].textWidth > room) {
                                    return 3
                                }
                            }
                            return 4
                        }
                        readonly property real cell: (width - (columns - 1) * spacing) / columns

                        width: parent.width
                        spacing: Theme.gapSmall

                        NavigationBarButton { id: contests; width: moreGrid.cell; icon: Icons.contest; term: "NavBar/CONTESTS"; NavigationBarBadge { types: [ActivityType.Contests] } }
                        NavigationBarButton { id: trade; width: moreGrid.cell; icon: Icons.trade; term: "NavBar/TRADE"; NavigationBarBadge { types: [ActivityType.Trade] } }
                        NavigationBarButton { id: crafting; width: moreGrid.cell; icon: Icons.craft; term: "NavBar/CRAFTING"; NavigationBarBadge { types: [ActivityType.Crafting, ActivityType.Fusion] } }
                        NavigationBarButton { id: sets; width: moreGrid.cell; icon: Icons.sets; term: "NavBar/AWARDS"; NavigationBarBadge { types: [ActivityType.Awards] } }
                        NavigationBarButton { id: quests; width: moreGrid.cell; icon: Icons.quest; term: "NavBar/QUESTS"; NavigationBarBadge { types: [ActivityType.Missions] } }
                        NavigationBarButton { id: missions; width: moreGrid.cell; icon: Icons.mission; term: "NavBar/MISSIONS"; NavigationBarBadge { types: [ActivityType.Missions] } }
                        NavigationBarButton { id: events; width: moreGrid.cell; icon: Icons.event; term: "NavBar/EVENTS" }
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
                    NavigationBarButton {
                        id: store

                        icon: Icons.store
                        term: "NavBar/STORE"

                        // The first-time guide sends the collector to the store from here.
                        GuideInteractionItem {
                            guideStepBlueprint: ["FTUEOpenStoreStep"]
                            forceInteractElement: store
                            tooltipPointerEventHandler: store
                            tooltipAttachTransform: store
                        }
                    }
                    NavigationBarButton { id: collection; icon: Icons.collection; term: "NavBar/COLLECTION" }
                    NavigationBarButton {
                        id: more

                        icon: Icons.more
                        term: "NavBar/MORE"
                        activityPip: morePip

                        // What waits in the features of the panel. The pip follows the counts from outside the dot
                        // that it hides.
                        Item {
                            anchors { top: parent.top; right: parent.right; topMargin: Theme.gapTiny; rightMargin: Theme.gap }
                            width: dot.width
                            height: dot.height

                            ActivityPip {
                                id: morePip

                                roosterItem: moreRooster
                                types: [ActivityType.Contests, ActivityType.Trade, ActivityType.Crafting, ActivityType.Fusion, ActivityType.Awards, ActivityType.Missions]
                            }
                            FlatBox {
                                id: dot

                                objectName: "MorePip"
                                width: Math.max(height, moreCount.implicitWidth + Theme.gapSmall * 2)
                                height: Theme.iconMedium
                                radius: height / 2
                                color: Theme.danger

                                RoosterItem { id: moreRooster; numberText: moreCount }
                                Label { id: moreCount; objectName: "MorePipCount"; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
                            }
                        }
                    }
                    NavigationBarButton { id: menu; icon: Icons.menu; term: "NavMenu/MENU" }
                }
                FlatBox {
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

    // The menu, over every screen while it is open.
    Item {
        id: drawer

        objectName: "NavMenu"
        anchors.fill: parent
        visible: false

        Animator {
            id: drawerMotion

            AnimationClip {
                name: "Open"; duration: 0.22
                Keyframes { target: drawerScrim; opacity: [0, 1] }
                Keyframes { target: drawerPanel; offsetX: [120, 0]; opacity: [0, 1] }
            }
            AnimationClip { name: "Close"; duration: 0 }
        }
        DesignButton {
            id: scrim

            anchors.fill: parent
            term: "Common/Close"

            Scrim { id: drawerScrim }
        }
        Panel {
            id: drawerPanel

            objectName: "NavMenuPanel"
            anchors { right: parent.right; top: parent.top; margins: Theme.gap; topMargin: Theme.gapHuge }
            width: 820
            color: Theme.raised
            padding: Theme.gapSmall

            // Only the entries, which the controller puts in its order.
            VStack {
                spacing: 0
                padding: 0
                Layout.fillWidth: true

                NavMenuEntry { id: homeEntry; icon: Icons.home; term: "NavMenu/HOME" }
                NavMenuEntry { id: profileEntry; icon: Icons.person; term: "NavMenu/PROFILE"; feature: "Profile" }
                NavMenuEntry { id: collectionEntry; icon: Icons.collection; term: "NavMenu/COLLECTION"; feature: "Collection" }
                NavMenuEntry { id: storeEntry; icon: Icons.store; term: "NavMenu/STORE"; feature: "Store" }
                NavMenuEntry { id: tradeEntry; icon: Icons.trade; term: "NavMenu/TRADE"; feature: "Trade" }
                NavMenuEntry { id: craftingEntry; icon: Icons.craft; term: "NavMenu/CRAFTING"; feature: "Fusion" }
                NavMenuEntry { id: awardsEntry; icon: Icons.award; term: "NavMenu/AWARDS"; feature: "Awards" }
                NavMenuEntry { id: contestsEntry; icon: Icons.contest; term: "NavMenu/CONTESTS"; feature: "Contests" }
                NavMenuEntry { id: campaignsEntry; icon: Icons.campaign; term: "NavMenu/CAMPAIGNS"; feature: "Campaigns" }
                NavMenuEntry { id: missionsEntry; icon: Icons.mission; term: "NavMenu/MISSIONS"; feature: "Missions" }
                NavMenuEntry {
                    id: progressionEntry

                    icon: Icons.vip
                    term: "NavMenu/PROGRESSION"
                    feature: "Progressions"

                    Item { id: progressionSlot; objectName: "ProgressionSlot"; implicitWidth: childrenRect.width; implicitHeight: childrenRect.height }
                }
                NavMenuEntry { id: arcadeEntry; icon: Icons.wheel; term: "NavMenu/ARCADE"; feature: "Spin" }
                NavMenuEntry { id: newsEntry; icon: Icons.news; term: "NavMenu/NEWS"; feature: "News" }
                NavMenuEntry { id: timelineEntry; icon: Icons.timeline; term: "NavMenu/TIMELINE"; feature: "CollectorTimeline" }
                // Only a build that hosts other editions has it.
                NavMenuEntry { id: launcherEntry; icon: Icons.grid; term: "NavMenu/LAUNCHER"; feature: "Launcher" }
                NavMenuEntry { id: settingsEntry; icon: Icons.settings; term: "NavMenu/SETTINGS"; feature: "Settings" }
            }
        }
    }
}
