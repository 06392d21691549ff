import QtQuick
import QtQuick.Layouts
import Vexlin

// One article as a panel: the square picture beside its type, title and date, the like and comment counts,
// a pin on a pinned article and a gift while it holds a reward to claim.
AutoScrollCell {
    id: cell

    width: parent ? parent.width : 1029
    height: 360

    ArticlePanel {
        typeText: type
        titleText: title
        dateText: date
        commentButton: comments
        likeButton: likes
        pin: pinned
        hasClaimable: gift
        header: picture.controller
        button: open
    }

    Plate { radius: Theme.radius }
    DesignButton {
        id: open

        objectName: "Article"
        anchors.fill: parent
        Accessible.name: title.text
        PressTint { anchors.fill: parent; pressed: open.pressed; radius: Theme.radius }
    }

    HStack {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        ArticleHeaderTemplate {
            id: picture

            squareSize: cell.height - 2 * Theme.padding
            Layout.preferredWidth: squareSize
            Layout.preferredHeight: squareSize
            Layout.alignment: Qt.AlignTop

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.control
                z: -1
                Icon { anchors.centerIn: parent; source: Icons.news; size: Theme.iconLarge; color: Theme.textMuted }
            }
        }
        VStack {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            HStack {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Icon { id: pinned; objectName: "Pinned"; source: Icons.pin; size: Theme.iconMedium; color: Theme.accent }
                OverlineLabel { id: type; objectName: "ArticleType"; color: Theme.accent; singleLine: true; Layout.fillWidth: true }
                Icon { id: gift; objectName: "ArticleReward"; source: Icons.gift; size: Theme.iconLarge; color: Theme.gold }
            }
            HeadingLabel { id: title; objectName: "ArticleTitle"; Layout.fillWidth: true; Layout.fillHeight: true; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight }
            HStack {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                CaptionLabel { id: date; objectName: "ArticleDate"; color: Theme.textMuted; singleLine: true; Layout.fillWidth: true }
                PillButton {
                    id: likes

                    objectName: "Like"
                    compact: true
                    icon: Icons.heart
                    color: "transparent"
                    textColor: highlighted ? Theme.danger : Theme.textSecondary
                    Accessible.name: Loc.get("News/LIKES")
                }
                PillButton {
                    id: comments

                    objectName: "Comments"
                    compact: true
                    icon: Icons.chatOutline
                    color: "transparent"
                    textColor: Theme.textSecondary
                    Accessible.name: Loc.get("Social/Comments")
                }
            }
        }
    }
}
