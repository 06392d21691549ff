import QtQuick
import Vexlin

// The frame of every screen of the screen table. Each screen gets a fresh copy; the screen's tabs come from
// their own scenes and are laid over the content window, between the backdrop and the frame.
Scene {
Canvas {
    id: backdrop

    objectName: "Backdrop"
    sortOrder: -10

    Backdrop {}
}

Canvas {
    id: canvas

    objectName: "Canvas"
    sortOrder: 5

    Item {
        id: container

        objectName: "MiddleContainer"
        anchors.fill: parent

        LayoutContainer {
            panelType: LayoutModes.Middle
            transitionAnimator: animator
            transitionTrigger: relay
            loadingScreen: loading
            containerCanvas: canvas
            backdropCanvas: backdrop
            contentWindow: content
            frames: [frame]
            headerRoot: header
            titleBar: titleLine
            titleText: title
            activityRooster: titleBadge.rooster
            tabBar: tabs
            standaloneRoot: standalone
            standaloneText: standaloneTitle
            standaloneButton: standaloneBack
            actionButtonRoot: action
            actionButton: action
            actionTypes: [
                ActionType { actionType: LayoutModes.Settings; iconData.type: "icon"; iconData.variant: "settings" },
                ActionType { actionType: LayoutModes.Options; iconData.type: "icon"; iconData.variant: "moreVertical" }
            ]
            backButtonBar: backBar
            backButton: back
            backText: back.label
            settingsButton: settings
            pcmNavButton: myCampaigns
            tooltipHintTrigger: hint
            inspectModeEnhanceable: inspecting
        }
        MiddleLayoutTemplateInitializer {}

        // The bars above the content make way while a card of this screen is inspected.
        TransitionEnhanceable { id: inspecting; transitionTime: 0.2 }
        AnimationEventTrigger { id: relay }
        ContainerTransitions { id: animator; relay: relay }

        VerticalLayoutGroup {
            anchors.fill: parent

            // Where this screen goes back to, and the way to the settings.
            Item {
                objectName: "TopRow"
                opacity: 1 - inspecting.level
                enabled: inspecting.level < 1
                height: backBar.visible || info.visible || campaignsButton.visible || settings.visible || reserved.width > 0 ? Theme.touchTarget : 0

                // Room for what lies over the screens at this end, so that it covers none of the buttons.
                Item {
                    id: reserved

                    anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                    width: TopRowOverlay.reservedWidth
                }

                Item {
                    id: backBar

                    // Up to the first button that shows: a hidden one leaves its room to the way back.
                    readonly property real room: info.visible ? info.x : campaignsButton.visible ? campaignsButton.x : settings.visible ? settings.x : reserved.x

                    objectName: "BackBar"
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                    width: back.width + Theme.gapSmall

                    TextButton {
                        id: back

                        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gapSmall }
                        width: Math.max(0, Math.min(implicitWidth, backBar.room - Theme.gapSmall))
                        icon: Icons.back
                        text: ""
                        textColor: Theme.text
                        compact: true
                        padding: Theme.gap
                    }
                }
                // The selected tab's hint; it hides itself for a tab without one.
                IconButton {
                    id: info

                    anchors { right: campaignsButton.visible ? campaignsButton.left : settings.visible ? settings.left : reserved.left; verticalCenter: parent.verticalCenter; rightMargin: Theme.gapSmall }
                    icon: Icons.help
                    term: "Common/Info"
                    TooltipHintTrigger { id: hint; button: info; root: info; animator: pulse }
                    // Draws the eye to the hint after a while without a touch.
                    Animator {
                        id: pulse

                        AnimationClip { name: "Idle"; initial: true; duration: 0; scale: 1 }
                        AnimationClip { name: "Highlight"; duration: 0.9; scale: [1, 1.25, 1, 1.15, 1]; next: "Idle" }
                    }
                }
                // The user's campaigns, in a tray.
                IconButton {
                    id: campaignsButton

                    objectName: "MyCampaignsButton"
                    anchors { right: settings.visible ? settings.left : reserved.left; verticalCenter: parent.verticalCenter; rightMargin: Theme.gapSmall }
                    icon: Icons.campaign
                    term: "Campaigns/OPEN_CAMPAIGNS"
                    visible: false

                    PCMNavButtonController { id: myCampaigns; buttonRoot: campaignsButton; pcmButton: campaignsButton }
                }
                IconButton {
                    id: settings

                    anchors { right: reserved.left; verticalCenter: parent.verticalCenter; rightMargin: Theme.gapSmall }
                    icon: Icons.settings
                    term: "NavMenu/SETTINGS"
                    visible: false
                }
            }

            Item {
                id: standalone

                objectName: "StandaloneBar"
                opacity: 1 - inspecting.level
                enabled: inspecting.level < 1
                height: Theme.barHeight

                IconButton {
                    id: standaloneBack

                    anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gapSmall }
                    icon: Icons.back
                    term: "Common/Back"
                }
                TitleLabel {
                    id: standaloneTitle

                    anchors { left: standaloneBack.right; right: action.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gapSmall }
                    singleLine: true
                }
                IconButton {
                    id: action

                    anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.gapSmall }
                    icon: Icons.more
                    term: "Common/Options"
                }
            }

            Item {
                id: header

                objectName: "Header"
                opacity: 1 - inspecting.level
                enabled: inspecting.level < 1
                // A title line with neither a title nor a badge takes no room.
                height: (titleLine.visible && (title.text !== "" || titleBadge.visible)) || tabRow.visible ? Theme.barHeight : 0

                Item {
                    id: titleLine

                    objectName: "TitleBar"
                    anchors.fill: parent

                    TitleLabel {
                        id: title

                        anchors { left: parent.left; right: titleBadge.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.margin; rightMargin: Theme.gapSmall }
                        singleLine: true
                    }
                    ActivityBadgeTemplate {
                        id: titleBadge

                        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.margin }
                    }
                }
                // Inset so that the outer titles, within their tabs' own margins, line up with the page's margin.
                Item {
                    id: tabRow

                    objectName: "TabBar"
                    anchors { fill: parent; leftMargin: Theme.margin - Theme.gapSmall; rightMargin: Theme.margin - Theme.gapSmall }

                    TabBar { id: tabs; tab: LayoutTabTemplate {} }
                }
            }

            Item {
                id: content

                objectName: "Content"
                LayoutWindow {}
                LayoutElement { flexibleHeight: 1 }
            }
        }

        Divider {
            id: frame

            anchors { left: parent.left; right: parent.right; top: parent.top }
            visible: false
        }

        Item {
            id: loading

            objectName: "Loading"
            anchors.fill: parent
            anchors.topMargin: content.y
            visible: false

            LoadingScreen { overlay: loadingScrim; loadAnimation: spinner; optionalLoadingTextBox: words; optionalLoadingText: words }

            Item { id: loadingScrim; anchors.fill: parent }
            Spinner { id: spinner; anchors.centerIn: parent }
            Label {
                id: words

                anchors { top: spinner.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
                centered: true
            }
        }
    }
}
}
