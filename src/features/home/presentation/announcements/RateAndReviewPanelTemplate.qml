import QtQuick
import QtQuick.Layouts
import Vexlin

// The rate-the-app prompt: the question, then the request for a review, or the poll of what to improve.
SceneObject {
    // The height of the page in view.
    implicitHeight: front.visible ? front.implicitHeight : loveIt.visible ? loveIt.implicitHeight : pollPage.implicitHeight
    anchors.fill: parent

    RateAndReviewSpotlightPanel { frontPage: front.controller; loveItPage: loveIt.controller; hateItPage: poll }

    AnnouncementPageTemplate { id: front; objectName: "AnnouncementFront"; anchors.fill: parent }
    AnnouncementPageTemplate { id: loveIt; objectName: "AnnouncementLoveIt"; anchors.fill: parent; visible: false }
    Item {
        id: pollPage

        objectName: "AnnouncementPoll"
        anchors.fill: parent
        implicitHeight: pollColumn.y + pollColumn.implicitHeight + Theme.padding
        visible: false

        PollSpotlightPage {
            id: poll

            body: question
            typeButtons: [pollExit, pollBack]
            buttonTemplate: PollOptionButtonTemplate {}
            buttonParent: answers
            rateAndReviewButton: review
            rateAndReviewButtonText: review.label
        }
        IconButton { id: pollExit; anchors.right: parent.right; anchors.top: parent.top; term: "Common/Close"; icon: Icons.close; visible: false }
        IconButton { id: pollBack; objectName: "AnnouncementBack"; anchors.left: parent.left; anchors.top: parent.top; term: "Common/Back"; icon: Icons.back; visible: false }
        VStack {
            id: pollColumn

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding; topMargin: Theme.touchTarget }
            spacing: Theme.gapSmall

            Label { id: question; centered: true; textStyle: Theme.bodyStrong; Layout.fillWidth: true }
            GridLayout { id: answers; columns: 2; columnSpacing: Theme.gapSmall; rowSpacing: Theme.gapSmall; Layout.fillWidth: true }
            TextButton { id: review; objectName: "AnnouncementReview"; text: " "; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
