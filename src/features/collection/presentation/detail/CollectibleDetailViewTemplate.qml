import QtQuick
import QtQuick.Layouts
import Vexlin

// The card detail screen's bars over the carousel: the card's tags at the top, the mode switch and the
// actions at the bottom. Everything fades out while inspect mode has the screen.
Item {
    id: bars

    property alias scrollView: view.scrollView
    readonly property alias controller: view
    // The loading looks of the buttons whose requests take a while.
    readonly property alias favoriteLoading: favoriteLoad
    readonly property alias listsLoading: listsLoad
    readonly property alias customSetsLoading: customSetsLoad
    readonly property alias lockLoading: lockLoad

    CollectibleDetailView {
        id: view

        favoriteButton: favorite
        favoriteIcon: favorite.activeRoot
        makeFavoriteIcon: favorite.inactiveRoot
        lockButton: lock
        lockedIcon: lock.activeRoot
        unlockedIcon: lock.inactiveRoot
        customSetButton: customSet
        inCustomSetIcon: customSet.activeRoot
        addToCustomSetIcon: customSet.inactiveRoot
        listButton: list
        inListIcon: list.activeRoot
        addToListIcon: list.inactiveRoot
        shareButton: share
        normalStateButtonImageCollor: Theme.control
        disabledStateButtonImageCollor: Theme.alpha(Theme.control, 0.5)

        collectibleCount: count
        collectibleCountBackgroundImage: countGround
        myCountBackgroundColor: Theme.accentSoft
        otherUserCountBackgroundColor: Theme.control
        soldOutTag: soldOut
        comingSoonTag: comingSoon
        instanceCount: instances.label
        parallelName: parallel
        parallelImage: parallelGround
        parallelAlpha: 0.6
        collectibleTypeView: types

        modeButton: mode
        modeText: mode.label
        collectibleModeRoot: secondBar
        infoModeRoot: infoHint

        theaterModeButton: theater
        interactModeButton: interact
        interactModeEnhanceable: interactAvailable
        tradeButton: trade
        storeButton: store
        inputBlocker: blocker

        visibilityAnimator: visibility
    }
    // Up while the shown card has something to interact with.
    Enhanceable { id: interactAvailable }
    LoadingScreenController { id: favoriteLoad; loadScreenArea: favorite }
    LoadingScreenController { id: listsLoad; loadScreenArea: list }
    LoadingScreenController { id: customSetsLoad; loadScreenArea: customSet }
    LoadingScreenController { id: lockLoad; loadScreenArea: lock }
    Animator {
        id: visibility

        AnimationClip { name: "show"; duration: 0.24; opacity: 1 }
        AnimationClip { name: "hide"; duration: 0.24; opacity: 0 }
    }

    // The tags.
    RowLayout {
        objectName: "Tags"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gapSmall

        Item {
            implicitWidth: count.implicitWidth + 2 * Theme.gap
            implicitHeight: Theme.compactHeight

            Image { id: countGround; anchors.fill: parent; radius: height / 2; color: Theme.control }
            Label { id: count; objectName: "OwnedCount"; anchors.centerIn: parent; textStyle: Theme.captionStrong; singleLine: true }
        }
        Item {
            implicitWidth: parallel.implicitWidth + 2 * Theme.gap
            implicitHeight: Theme.compactHeight
            Layout.maximumWidth: 420

            Image { id: parallelGround; anchors.fill: parent; radius: height / 2; color: Theme.control }
            Label {
                id: parallel

                objectName: "Parallel"
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                textStyle: Theme.captionStrong
                // Legible on the parallel's own colour, light or dark.
                color: parallelGround.color.hslLightness > 0.6 ? Theme.textOnAccent : Theme.text
                singleLine: true
            }
        }
        StatusTag { id: soldOut; term: "Common/Sold Out"; color: Theme.danger; visible: false }
        StatusTag { id: comingSoon; term: "Common/Coming Soon"; color: Theme.info; visible: false }
        Item { Layout.fillWidth: true }
        // The card's effect kinds, each as its icon.
        HStack {
            spacing: Theme.gapTiny

            CollectibleTypeView {
                id: types

                typeMap: [
                    CollectibleTypePair { layerType: 0; root: award },
                    CollectibleTypePair { layerType: 1; root: motion },
                    CollectibleTypePair { layerType: 2; root: parallax },
                    CollectibleTypePair { layerType: 3; root: tilt },
                    CollectibleTypePair { layerType: 4; root: video },
                    CollectibleTypePair { layerType: 5; root: paint }
                ]
            }
            Icon { id: award; objectName: "TypeAward"; size: Theme.iconMedium; source: Icons.award; tint: Theme.gold; visible: false }
            Icon { id: motion; objectName: "TypeMotion"; size: Theme.iconMedium; source: Icons.sparkle; tint: Theme.info; visible: false }
            Icon { id: parallax; objectName: "TypeParallax"; size: Theme.iconMedium; source: Icons.layers; tint: Theme.accentLight; visible: false }
            Icon { id: tilt; objectName: "TypeTilt"; size: Theme.iconMedium; source: Icons.vibration; tint: Theme.success; visible: false }
            Icon { id: video; objectName: "TypeVideo"; size: Theme.iconMedium; source: Icons.video; tint: Theme.danger; visible: false }
            Icon { id: paint; objectName: "TypePaint"; size: Theme.iconMedium; source: Icons.palette; tint: Theme.epic; visible: false }
        }
        IconLabel { id: instances; objectName: "Instances"; icon: Icons.layers; color: Theme.textSecondary; textStyle: Theme.caption }
    }

    // The actions.
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap

        HStack {
            id: secondBar

            objectName: "SecondBar"
            Layout.alignment: Qt.AlignHCenter

            // Inspect mode offers the theater's views too, so a card with something to touch shows Interact
            // in its place.
            CollectibleDetailActionButton {
                id: theater

                objectName: "Theater"
                term: "Cards/THEATER"
                icon: Icons.fullscreen
                visible: interactAvailable.level <= 0
            }
            CollectibleDetailActionButton {
                id: interact

                objectName: "Interact"
                term: "Cards/INTERACT"
                icon: Icons.touch
                visible: interactAvailable.level > 0
            }
            CollectibleDetailActionButton { id: trade; objectName: "Trade"; term: "Cards/TRADE"; icon: Icons.trade }
            CollectibleDetailActionButton { id: store; objectName: "Store"; term: "Cards/FIND_IN_STORE"; icon: Icons.store }
        }
        // Nothing more shows over the info pages: they take the room of the second bar.
        Item { id: infoHint; objectName: "InfoMode"; visible: false }
        Panel {
            Layout.fillWidth: true
            padding: Theme.gapSmall

            RowLayout {
                spacing: Theme.gapSmall

                CollectibleDetailActionButton { id: favorite; objectName: "Favorite"; term: "Cards/FAVORITE"; icon: Icons.heartOutline; activeIcon: Icons.heart; activeColor: Theme.danger }
                CollectibleDetailActionButton { id: lock; objectName: "Lock"; term: "Cards/LOCK"; icon: Icons.lockOpen; activeIcon: Icons.lock; activeColor: Theme.gold }
                // The custom-set button can never be pressed here, so it stays out of sight.
                CollectibleDetailActionButton { id: customSet; objectName: "CustomSet"; term: "Cards/CUSTOM_SET"; icon: Icons.addCircle; activeIcon: Icons.layers; visible: false }
                CollectibleDetailActionButton { id: list; objectName: "Lists"; term: "Common/ADD_TO"; icon: Icons.bookmarkOutline; activeIcon: Icons.bookmark }
                CollectibleDetailActionButton { id: share; objectName: "Share"; term: "Cards/SHARE"; icon: Icons.share }
                Item { Layout.fillWidth: true }
                SecondaryButton { id: mode; objectName: "Mode"; compact: true; icon: Icons.info; term: "Common/Info" }
            }
        }
    }

    // Swallows taps while the screen opens.
    DesignButton {
        id: blocker

        objectName: "InputBlocker"
        anchors.fill: parent
        Accessible.ignored: true
    }
}
