import QtQuick
import QtQuick.Layouts
import Vexlin

// One timeline post: its author and when, their words as written, the label of a shared list, the cards in a
// row that opens up to twenty, and the like with the latest liker, trade and the post's menu.
RecycleScrollCell {
    id: cell

    readonly property alias view: view

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: body.implicitHeight

    CollectorTimelinePostView {
        id: view

        content: body
        objectsToShowOnLoading: [placeholder]
        seeDetailsButton: details
        selectButton: listButton
        menuButton: menu
        tradeButton: trade
        overlayButton: overlay
        expandButton: expand
        profileHeaderView: author.view
        updateProfileButton: openAuthor
        timeText: time
        postText: words
        likeButton: like.controller
        footer: footer
        transitionEnhanceable: growth
        enhanceablePanel: expansion
        redeemableItemPanel: cards
        redeemableItemsTapTerminator: tapCover
        collectiblesOverlayText: more
        listTypeText: kind
        listTypeInfoList: [
            TimelineListTypeInfo { listType: 1; nameTerm: "CollectorTimeline/SHARED_WISH_LIST" },
            TimelineListTypeInfo { listType: 2; nameTerm: "CollectorTimeline/SHARED_TRADE_LIST" },
            TimelineListTypeInfo { listType: 3; nameTerm: "CollectorTimeline/SHARED_CURATED" }
        ]
    }
    UpdateProfileButton { id: openAuthor; button: authorButton }
    TransitionEnhanceable { id: growth; transitionTime: Theme.smooth / 1000 }
    EnhanceablePanel { id: expansion; controller: growth; toggleButtons: [expand, collapse] }

    Panel { id: placeholder; anchors { left: parent.left; right: parent.right } implicitHeight: 480; visible: false }

    Panel {
        id: body

        anchors { left: parent.left; right: parent.right }
        padding: Theme.padding
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            Item {
                implicitWidth: author.implicitWidth
                implicitHeight: author.implicitHeight
                Layout.fillWidth: true

                TradeProfileHeaderTemplate { id: author; anchors { left: parent.left; right: parent.right } avatarSize: Theme.iconHuge }
                DesignButton { id: authorButton; objectName: "TimelineAuthor"; anchors.fill: parent }
            }
            IconButton { id: menu; objectName: "PostMenu"; term: "CollectorTimeline/MENU"; icon: Icons.moreVertical }
        }
        CaptionLabel { id: time; objectName: "TimelinePostTime"; singleLine: true; color: Theme.textSecondary; Layout.fillWidth: true }
        OverlineLabel { id: kind; objectName: "TimelineListKind"; color: Theme.accentLight; visible: false }
        Label { id: words; objectName: "TimelinePostText"; Layout.fillWidth: true }

        Item {
            id: cards

            implicitHeight: row.implicitHeight
            Layout.fillWidth: true

            RedeemableItemPanel {
                id: items

                itemAttach: row
                itemTemplate: RedeemableItemViewTemplate {}
                isRemoveButtonVisible: false
            }

            Flow { id: row; objectName: "TimelineItems"; anchors { left: parent.left; right: parent.right } spacing: Theme.gapSmall }
            DesignButton { id: overlay; objectName: "TimelineItemsOverlay"; anchors.fill: parent }
            Item { id: tapCover; anchors.fill: parent; visible: false }
            Rectangle {
                anchors { right: parent.right; bottom: parent.bottom }
                width: 120; height: 72; radius: Theme.radius
                color: Theme.alpha(Theme.background, 0.8)
                visible: more.text !== ""
                CaptionLabel { id: more; objectName: "TimelineMoreItems"; anchors.centerIn: parent; color: Theme.text }
            }
        }
        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            TextButton { id: expand; objectName: "ExpandPost"; term: "CollectorTimeline/EXPAND"; compact: true; padding: 0; visible: false }
            TextButton { id: collapse; objectName: "CollapsePost"; term: "Common/CLOSE"; compact: true; padding: 0; visible: growth.level >= 1 }
            TextButton { id: listButton; objectName: "OpenSharedList"; term: "Common/VIEW"; compact: true; padding: 0; visible: kind.visible }
            TextButton { id: details; objectName: "PostDetails"; visible: false }
        }
        HStack {
            id: footer

            spacing: Theme.gap
            Layout.fillWidth: true

            ExtendedLikeButtonTemplate { id: like; Layout.fillWidth: true }
            IconButton { id: trade; objectName: "TimelineTrade"; term: "CollectorTimeline/TRADE_WITH_AUTHOR"; icon: Icons.trade }
        }
    }
}
