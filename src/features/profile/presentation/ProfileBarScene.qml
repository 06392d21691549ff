import QtQuick
import Vexlin

// The profile bar above the screens: the header of the signed-in user, or of whoever a screen shows, laid over
// the top panel of the layout, whose height follows the display mode of each screen. While the bar is hidden, a
// currency that changes comes out below the top edge on its own, counts and goes back.
Canvas {
    // What a screen with no way back hands over from its top row.
    component HostedTopRowButtons: Row {
        readonly property bool shown: TopRowActions.campaignsShown || TopRowActions.settingsShown
        property real size: Theme.touchTarget

        spacing: Theme.gapTiny

        IconButton {
            objectName: "MyCampaignsButton"
            width: parent.size
            height: parent.size - Theme.gapSmall
            icon: Icons.campaign
            term: "Campaigns/OPEN_CAMPAIGNS"
            visible: TopRowActions.campaignsShown
            onClicked: TopRowActions.OpenCampaigns()
        }
        IconButton {
            objectName: "HeaderSettingsButton"
            width: parent.size
            height: parent.size - Theme.gapSmall
            icon: Icons.settings
            term: "NavMenu/SETTINGS"
            visible: TopRowActions.settingsShown
            interactable: TopRowActions.settingsUsable
            onClicked: TopRowActions.OpenSettings()
        }
    }

    objectName: "ProfileBarCanvas"
    sortOrder: 6

    Item {
        objectName: "ProfileBar"
        clip: true

        LayoutTemplatePanel { panelType: LayoutModes.Top }

        // As tall as the panel leaves it, so that the screen below starts the same way for every user and mode;
        // while the panel opens or closes, it keeps its own height and the bar clips it.
        ProfileHeaderTemplate {
            id: header

            objectName: "ProfileHeader"
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
            height: Math.max(implicitHeight, parent.height - 2 * Theme.gap)
            // The running season, beside the name.
            extra: ProgressionHeaderTemplate { objectName: "ProgressionHeader"; anchors.fill: parent }
            // The buttons of a screen's top row that would otherwise take a band of their own under the header,
            // smaller than the mail, so that the amounts and the season keep their width: in the short header they
            // end the titles' row, in the tall one its last row.
            actions: HostedTopRowButtons { visible: !header.tall && shown && !header.showsOtherUser; size: Theme.compactHeight }
            lowerActions: HostedTopRowButtons { visible: header.tall && shown && !header.showsOtherUser; size: Theme.compactHeight }
        }
    }

    Binding {
        target: TopRowOverlay
        property: "reservedWidth"
        value: peeks.visible && peeks.width > 0 ? peeks.width + Theme.margin : 0
    }

    Item {
        objectName: "ProfileBarPeeks"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Theme.touchTarget + 2 * Theme.gap

        TransitionEnhanceable { id: hidden; transitionTime: 0.25 }
        TransitionEnhanceable { id: seasonPeek; transitionTime: 0.25 }
        TransitionEnhanceable { id: coinPeek; transitionTime: 0.25 }
        TransitionEnhanceable { id: gemPeek; transitionTime: 0.25 }
        // A card inspected in the screen's own scene lies below this canvas: the row makes way for it.
        TransitionEnhanceable { id: outsideInspect; transitionTime: 0.2; level: 1 }
        InspectModeFade { enhanceable: outsideInspect }
        UserProfileBar {
            coinPanel: coins.panel
            gemPanel: gems.panel
            hiddenExpansionEnahanceable: hidden
            progressionHeaderView: seasonPeekHeader
            hiddenProgessionEnahanceable: seasonPeek
            hiddenCoinEnahanceable: coinPeek
            hiddenGemEnahanceable: gemPeek
        }

        // Level with the screens' top row, which keeps this row's room free for it, so that nothing that comes
        // out here covers the screen's back link or its buttons.
        Row {
            id: peeks

            anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top }
            spacing: Theme.gap
            opacity: outsideInspect.level
            visible: opacity > 0

            // The running season, which comes out on its own while the bar is hidden and the season moves.
            Panel {
                id: seasonPeekPanel

                objectName: "ProfileBarSeasonPeek"
                padding: Theme.gapSmall
                opacity: hidden.level * seasonPeek.level
                visible: opacity > 0
                transform: Translate { y: (seasonPeek.level - 1) * (seasonPeekPanel.height + Theme.gap) }

                ProgressionHeaderTemplate { id: seasonPeekHeader; autoUpdate: false; implicitWidth: 180; implicitHeight: Theme.touchTarget - 2 * Theme.gapSmall }
            }
            TimedClaimablePanelTemplate {
                objectName: "ProfileBarTimedReward"
                opacity: hidden.level
                visible: opacity > 0
            }
            CurrencyPanelTemplate {
                id: coins

                objectName: "ProfileBarCoins"
                icon: Icons.coin
                iconColor: Theme.gold
                term: "ProfileBar/ADD_COINS"
                opacity: hidden.level * coinPeek.level
                visible: opacity > 0
                transform: Translate { y: (coinPeek.level - 1) * (coins.height + Theme.gap) }
            }
            CurrencyPanelTemplate {
                id: gems

                objectName: "ProfileBarGems"
                icon: Icons.gem
                iconColor: Theme.gem
                term: "ProfileBar/ADD_GEMS"
                opacity: hidden.level * gemPeek.level
                visible: opacity > 0
                transform: Translate { y: (gemPeek.level - 1) * (gems.height + Theme.gap) }
            }
        }
    }
}
