import QtQuick
import Vexlin

// A heart that shows whether you liked something, with the number of likes beside it.
HStack {
    id: like

    readonly property alias controller: controller

    spacing: Theme.gapTiny

    LikeButton {
        id: controller
        likeButton: heart
        counterButton: counter
        likeImage: heart.image
        likedColor: Theme.danger
        unlikedColor: Theme.textSecondary
        likeCountText: counter.label
    }

    IconButton { id: heart; objectName: "Like"; term: "CollectorTimeline/LIKE"; icon: Icons.heart }
    TextButton { id: counter; objectName: "LikeCount"; compact: true; padding: 0; textColor: Theme.textSecondary; Accessible.name: Loc.get("CollectorTimeline/LIKERS") }
}
