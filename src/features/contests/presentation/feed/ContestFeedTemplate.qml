import QtQuick
import QtQuick.Layouts
import Vexlin

// A contest's comment feed under the screen that shows the contest: small beneath it, or taking the screen's
// whole height while the user reads.
Item {
    id: panel

    readonly property alias controller: logic
    // How far the panel is grown: 0 small, 1 full.
    readonly property real expansion: grow.level

    objectName: "ContestFeed"

    ContestFeedController { id: logic; contestFeedView: frame; feedController: feed.controller; feedViewEnhanceable: grow }
    ContestFeedView { id: frame; commentButton: feed.panel.postButton; maximizeButton: size; maximizeButtonText: size.label; maximizeButtonName: "Contests/EXPAND_FEED" }
    TransitionEnhanceable { id: grow; transitionTime: 0.2 }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            HeadingLabel { term: "Social/Comments"; singleLine: true; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter }
            TextButton { id: size; objectName: "FeedSize"; compact: true; Layout.alignment: Qt.AlignVCenter }
        }
        RegularFeedTemplate { id: feed; feedType: 2; pageCount: 50; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
