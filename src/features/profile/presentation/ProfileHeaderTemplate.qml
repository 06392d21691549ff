import QtQuick
import QtQuick.Layouts
import Vexlin

// The top section's header: avatar, name and titles, online dot, coins, gems and collection score.
Panel {
    id: header

    property alias view: headerView
    // What a host shows at the end of the name row, such as the running season.
    property alias extra: extraSlot.data
    // What a host shows at the end of the titles in the short header, and under the currencies in the tall one,
    // where the rows leave room for it without growing the header.
    property alias actions: trailing.data
    property alias lowerActions: lowerSlot.data
    readonly property bool tall: fullLook.level > 0.5
    // The full display mode's header is the large one: its avatar grows as the top section does.
    readonly property real avatarSize: 176 + 128 * fullLook.level
    // Another collector's follow and report buttons end the name row; the large header, whose avatar leaves the
    // rows less width and more height, gives them a row of their own under the rating.
    readonly property bool actionsBelow: fullLook.level > 0.5
    // Another collector's header carries their follow and options buttons, where nothing else may stand.
    readonly property bool showsOtherUser: otherUserActions.visible

    padding: Theme.padding
    // A header given more height than it needs keeps its rows in the middle.
    childAlignment: Qt.AlignLeft | Qt.AlignVCenter

    TransitionEnhanceable { id: fullLook; transitionTime: 0.2 }

    // Behind the rows, in the edition's accent: a light behind the avatar for the user, one from the far side,
    // where their buttons are, for anyone else; and on the own profile page, an edge in the accent.
    Image {
        id: backdrop

        parent: header.background
        anchors.fill: parent
        radius: header.radius
        color: Theme.accent
        colorBeneath: header.background.color
    }
    FlatBox {
        id: outline

        parent: header.background
        anchors.fill: parent
        radius: header.radius
        color: "transparent"
        border.width: 2 * Theme.hairline
        border.color: Theme.accent
        visible: false
    }

    ModularProfileHeaderView {
        id: headerView

        userName: titledName
        userNameRoot: nameLine
        userNameSoloText: soloName
        userNameSoloRoot: soloLine
        followingImageSolo: followingBadgeSolo
        userTitle: titles
        openProfileMenuButton: name
        followingImage: followingBadge
        statusIndicator: dot
        nullProfileNameTerm: "Profiles/NO_PROFILE"
        coinRoot: coinButton
        coinAmount: coins.label
        gemRoot: gemButton
        gemAmount: gems.label
        getMoreCoinsButton: coinButton
        getMoreCoinsIcon: morePlus
        getMoreCurrencyButton: gemButton
        getMoreCurrencyIcon: gemPlus
        collectionScoreRoot: score
        collectionScore: score.label
        tradeScoreRoot: rating
        tradeScore: rating.label
        avatar: avatarLogic
        fullExpansionEnahanceable: fullLook
        coinCelebration: coinBurst
        currencyPanel: currencies
        otherUser: otherUserActions
        followButton: follow
        tooltipBlueprintToggler: actionMenu
        progressionsRoot: extraSlot
        mailButton: mailButton
        mailRoot: mail
        roosterItem: unread
        onlineStatusPanel: statusBar
        onlineStatusText: statusButton.label
        infoBarOnlineStatusIndicator: barDot
        onlineStatusButton: statusButton
        customizeIcon: customize
        customizeButton: customize
        profileHeaderOutline: outline
        profileBackground: backdrop
        localUserBackgroundSprite: "qrc:/features/profile/presentation/images/header-own.png"
        otherUserBackgroundSprite: "qrc:/features/profile/presentation/images/header-other.png"
        statusPopupSprites: [Icons.statusOnline, Icons.statusAway, Icons.statusOffline, Icons.statusFollowingOnly]
    }
    ModularProfileHeaderController { id: headerController; view: headerView }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        Item {
            implicitWidth: header.avatarSize
            implicitHeight: header.avatarSize

            Avatar { id: avatarLogic; image: picture; textureFetch: fetch; button: avatarButton }
            TextureFetchAsync { id: fetch }
            FlatBox { anchors.fill: parent; radius: width / 2; color: Theme.control }
            RawImage { id: picture; anchors.fill: parent; radius: width / 2 }
            Button { id: avatarButton; anchors.fill: parent; Accessible.name: Loc.get("Profiles/AVATAR") }
            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom }
                width: 40; height: 40; radius: 20
                color: Theme.surface
                opacity: dot.shown ? 1 : 0
                ProfileStatusIndicator { id: dot; onlineImage: online; awayImage: away }
                Rectangle { id: online; anchors.centerIn: parent; width: 28; height: 28; radius: 14; color: Theme.success }
                Rectangle { id: away; anchors.centerIn: parent; width: 28; height: 28; radius: 14; color: Theme.warning }
            }
            Label {
                id: burstText

                objectName: "CoinGain"
                anchors { left: parent.right; leftMargin: 420; bottom: parent.bottom }
                textStyle: Theme.bodyStrong
                color: Theme.gold
                opacity: 0

                ProfileCelebration { id: coinBurst; animator: burstAnimator; textField: burstText }
                Animator {
                    id: burstAnimator

                    AnimationClip {
                        name: "Play"; trigger: "play"; duration: 1.2; next: "Rest"
                        Keyframes { target: burstText; opacity: [0, 1, 1, 0]; times: [0, 0.15, 0.7, 1]; offsetY: [0, -40] }
                        onEnded: coinBurst.AnimationComplete()
                    }
                    AnimationClip { name: "Rest"; initial: true; opacity: 0 }
                }
            }
        }
        // The name and titles beside the mail, in every size of the header, and the rows under them, which run on
        // under the mail to the header's edge.
        VStack {
            id: body

            spacing: Theme.gapTiny
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                VStack {
                    id: rows

                    spacing: Theme.gapTiny
                    Layout.fillWidth: true

                    HStack {
                        id: nameRow

                        spacing: Theme.gapSmall
                        Layout.fillWidth: true

                        // The name, over the titles where the collector has some and alone on its line where they
                        // have none; a tap on either opens the profile. A long name gives way to what follows it on
                        // the row.
                        DesignButton {
                            id: name

                            readonly property Item line: soloLine.visible ? soloLine : nameLine

                            objectName: "ProfileName"
                            text: (soloLine.visible ? soloName : titledName).text
                            implicitWidth: line.implicitWidth
                            implicitHeight: Math.max(Theme.touchTarget, titledName.implicitHeight, soloName.implicitHeight)
                            Layout.preferredWidth: Math.min(implicitWidth, 600)
                            Layout.minimumWidth: Math.min(implicitWidth, 280)

                            HStack {
                                id: nameLine

                                anchors.fill: parent
                                spacing: Theme.gapSmall

                                Label { id: titledName; textStyle: Theme.heading; richText: false; singleLine: true; autoSize: true; Layout.fillWidth: true }
                                Icon { id: followingBadge; source: Icons.following; color: Theme.accent; size: Theme.iconMedium }
                            }
                            HStack {
                                id: soloLine

                                anchors.fill: parent
                                spacing: Theme.gapSmall
                                visible: false

                                Label { id: soloName; objectName: "SoloName"; textStyle: Theme.heading; richText: false; singleLine: true; autoSize: true; Layout.fillWidth: true }
                                Icon { id: followingBadgeSolo; source: Icons.following; color: Theme.accent; size: Theme.iconMedium }
                            }
                        }
                        Spacer {}
                        // What is placed here fills the slot, which takes what the row leaves, up to the content's
                        // own width. The tall header's large avatar leaves the name row too little width for both, so
                        // there the slot moves down to the last row and the name keeps the row to itself.
                        Item {
                            id: extraSlot

                            readonly property Item content: children.length > 0 ? children[0] : null

                            parent: header.tall ? lowerRow : nameRow
                            implicitWidth: content ? content.implicitWidth : 0
                            implicitHeight: content ? content.implicitHeight : 0
                            Layout.fillWidth: true
                            Layout.minimumWidth: Math.min(implicitWidth, 160)
                            Layout.maximumWidth: implicitWidth
                        }
                        HStack {
                            id: otherUserActions

                            parent: header.actionsBelow ? actionsRow : nameRow
                            spacing: Theme.gapSmall

                            SecondaryButton { id: follow; compact: true; term: "Social/FOLLOW" }
                            // Opens a menu to block or unblock the collector, and to report them.
                            IconButton {
                                id: userActions

                                objectName: "UserActions"
                                term: "NavMenu/MORE_OPTIONS"
                                icon: Icons.moreVertical

                                TooltipTrigger { button: userActions; defaultBlueprint: actionMenu }
                                TooltipBlueprintToggler {
                                    id: actionMenu

                                    activeBlueprintData: [
                                        TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "NavMenu/MORE_OPTIONS" } },
                                        TooltipBlueprintData {
                                            type: Tooltip.ButtonGroup
                                            buttonGroupData: TooltipButtonBlockData {
                                                TooltipButtonData { term: "Common/BLOCK"; onClicked: headerController.IgnoreUser() }
                                                TooltipButtonData { term: "ProfileMenu/REPORT_USER"; onClicked: headerController.OnReportUser() }
                                            }
                                        }
                                    ]
                                    inactiveBlueprintData: [
                                        TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "NavMenu/MORE_OPTIONS" } },
                                        TooltipBlueprintData {
                                            type: Tooltip.ButtonGroup
                                            buttonGroupData: TooltipButtonBlockData {
                                                TooltipButtonData { term: "Common/UNBLOCK"; onClicked: headerController.IgnoreUser() }
                                                TooltipButtonData { term: "ProfileMenu/REPORT_USER"; onClicked: headerController.OnReportUser() }
                                            }
                                        }
                                    ]
                                }
                            }
                        }
                    }
                    HStack {
                        spacing: Theme.gapSmall
                        Layout.fillWidth: true

                        CaptionLabel { id: titles; objectName: "Titles"; color: Theme.accentLight; singleLine: true; autoSize: true; Layout.fillWidth: true }
                        Item {
                            id: trailing

                            readonly property Item content: children.length > 0 ? children[0] : null

                            implicitWidth: content && content.visible ? content.implicitWidth : 0
                            implicitHeight: content && content.visible ? content.implicitHeight : 0
                        }
                    }
                }
                // The mail.
                Item {
                    id: mail

                    implicitWidth: Theme.touchTarget
                    implicitHeight: Theme.touchTarget - Theme.gapSmall
                    Layout.alignment: Qt.AlignTop

                    IconButton { id: mailButton; anchors.fill: parent; term: "Profiles/MAIL"; icon: Icons.mail }
                    // What is unread, at the top right of the envelope; it hides itself at none.
                    RoosterBadge {
                        id: unread

                        anchors { top: parent.top; right: parent.right }
                        height: Theme.iconSmall
                        number.objectName: "MailCount"
                        visible: false
                    }
                }
            }
            // The tall header's large avatar leaves the amounts less width: where the three do not fit on one line,
            // as in some languages, the collection score takes a line of its own. Amounts that are long even so are
            // drawn smaller rather than past the edge.
            HStack {
                id: currencies

                readonly property real room: body.width
                readonly property bool scoreBelow: header.tall && room > 0
                                                   && coinButton.implicitWidth + gemButton.implicitWidth + score.implicitWidth + 2 * spacing > room

                spacing: Theme.gap
                scale: room > 0 && implicitWidth > room ? room / implicitWidth : 1
                transformOrigin: Item.Left

                // The own coins and gems lead to more of each, with a plus while they do.
                DesignButton {
                    id: coinButton

                    objectName: "GetMoreCoins"
                    term: "ProfileBar/ADD_COINS"
                    implicitWidth: coinRow.implicitWidth
                    implicitHeight: coinRow.implicitHeight

                    HStack {
                        id: coinRow

                        anchors.centerIn: parent
                        spacing: Theme.gapTiny

                        IconLabel { id: coins; objectName: "Coins"; icon: Icons.coin; iconColor: Theme.gold }
                        Icon { id: morePlus; source: Icons.add; color: Theme.accent; size: Theme.iconSmall }
                    }
                }
                DesignButton {
                    id: gemButton

                    objectName: "GetMoreGems"
                    term: "ProfileBar/ADD_GEMS"
                    implicitWidth: gemRow.implicitWidth
                    implicitHeight: gemRow.implicitHeight

                    HStack {
                        id: gemRow

                        anchors.centerIn: parent
                        spacing: Theme.gapTiny

                        IconLabel { id: gems; objectName: "Gems"; icon: Icons.gem; iconColor: Theme.gem }
                        Icon { id: gemPlus; source: Icons.add; color: Theme.accent; size: Theme.iconSmall }
                    }
                }
                IconLabel { id: score; objectName: "CollectionScore"; parent: currencies.scoreBelow ? scoreLine : currencies; icon: Icons.leaderboard; iconColor: Theme.accent }
            }
            // Hidden with the amounts, as on the profile's own screen.
            HStack { id: scoreLine; visible: currencies.scoreBelow && currencies.visible }
            IconLabel { id: rating; icon: Icons.star; iconColor: Theme.gold }
            // The tall header's last row: what a host shows at its end, and the name row's slot before it. Laid out
            // from the right, so that the slot, which joins the row last, comes first.
            HStack {
                id: lowerRow

                spacing: Theme.gap
                reverseArrangement: true
                Layout.fillWidth: true

                Item {
                    id: lowerSlot

                    readonly property Item content: children.length > 0 ? children[0] : null

                    implicitWidth: content && content.visible ? content.implicitWidth : 0
                    implicitHeight: content && content.visible ? content.implicitHeight : 0
                }
                Spacer {}
            }
            HStack {
                id: actionsRow

                spacing: Theme.gapSmall
                visible: header.actionsBelow
                // At the header's end, where the options of a row usually are: the icon then stands in the column
                // of the mail's icon on one's own header, rather than a little in from the words above it.
                Layout.alignment: Qt.AlignRight
            }
            HStack {
                id: statusBar

                spacing: Theme.gapSmall
                visible: false

                Item {
                    implicitWidth: 28
                    implicitHeight: 28
                    Layout.alignment: Qt.AlignVCenter

                    ProfileStatusIndicator { id: barDot; onlineImage: barOnline; awayImage: barAway }
                    Rectangle { id: barOnline; anchors.fill: parent; radius: 14; color: Theme.success }
                    Rectangle { id: barAway; anchors.fill: parent; radius: 14; color: Theme.warning }
                }
                TextButton { id: statusButton; objectName: "OnlineStatus"; padding: 0; trailingIcon: Icons.dropDown }
                IconButton {
                    id: customize

                    objectName: "CustomizeProfile"
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: 40
                    implicitHeight: 40
                    term: "NavMenu/PROFILE_CUSTOMIZATION"
                    icon: Icons.edit
                    visible: false
                }
            }
        }
    }

}
