import QtQuick
import QtQuick.Layouts
import Vexlin

// A trade's comments, newest first, under a title that counts them; it opens to show them and has a button
// that adds one.
Panel {
    id: panel

    readonly property alias controller: controller

    objectName: "TradeComments"
    padding: Theme.gap
    spacing: Theme.gapSmall

    TradeCommentsPanel {
        id: controller

        scrollView: list
        title: heading
        noCommentColor: Theme.textSecondary
        hasCommentColor: Theme.text
        addCommentButton: add
        enhanceablePanelButton: toggle
        enhanceablePanel: folding
        enhanceableSwitch: looks
    }
    EnhanceablePanel { id: folding; toggleButton: toggle; controller: unfold }
    TransitionEnhanceable { id: unfold; transitionTime: 0.2 }
    EnhanceableSwitch { id: looks }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        Icon { source: Icons.chat; size: Theme.iconMedium; tint: heading.color }
        Label { id: heading; objectName: "CommentsTitle"; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
        IconButton { id: toggle; objectName: "ToggleComments"; term: "Trades/SHOW_COMMENTS"; icon: folding.minimized ? Icons.chevronDown : Icons.chevronUp }
        SecondaryButton { id: add; objectName: "AddComment"; term: "Trades/ADD_COMMENT"; icon: Icons.add; compact: true }
    }

    RecycleListTemplate {
        id: list

        objectName: "CommentList"
        visible: !folding.minimized
        cellTemplate: TradeCommentItemTemplate {}
        Layout.fillWidth: true
        Layout.preferredHeight: 520
    }
}
