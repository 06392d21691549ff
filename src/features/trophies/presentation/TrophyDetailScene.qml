import QtQuick
import QtQuick.Layouts
import Vexlin

// One trophy large in a carousel that wraps, with its name and, once earned, when.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        TrophyDetailController {
            scrollView: carousel
            overallLoadScreen: loading
            detailView: detail
            shareToSocialBlockObject: shareShelf
        }
        TrophyDetailView {
            id: detail

            trophyName: name
            earnedAtDate: earned
            ownedObjects: [earnedMark]
            shareButton: share
        }
        LoadingScreenController { id: loading; loadScreenArea: carousel }
    }

    SnapScrollView {
        id: carousel

        objectName: "TrophyCarousel"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gapLarge }
        height: 900
        outsideCellCount: 1
        spacing: Theme.gap
        cellTemplate: SnapScrollCell {
            width: 760
            height: 760
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        }
    }
    VStack {
        anchors { left: parent.left; right: parent.right; top: carousel.bottom; margins: Theme.margin }
        spacing: Theme.gapSmall

        TitleLabel { id: name; objectName: "TrophyName"; centered: true; Layout.fillWidth: true }
        IconLabel { id: earnedMark; objectName: "EarnedMark"; icon: Icons.checkCircle; iconColor: Theme.success; term: "Awards/YOURS"; Layout.alignment: Qt.AlignHCenter }
        CaptionLabel { id: earned; objectName: "EarnedAt"; centered: true; color: Theme.textSecondary; Layout.fillWidth: true }
        IconButton { id: share; objectName: "ShareTrophy"; term: "Common/SHARE"; icon: Icons.share; visible: false; Layout.alignment: Qt.AlignHCenter }
    }

    ShareToSocialBlockTemplate { id: shareShelf; anchors.fill: parent }
}
