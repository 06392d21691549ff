import QtQuick
import QtQuick.Layouts
import Vexlin

// The older rate-the-app prompt: the question, then the request for a review, or the poll of what to improve.
SceneObject {
    anchors.fill: parent

    RateAndReviewPanel { frontPage: front.controller; loveItPage: loveIt.controller; hateItPage: poll }

    RateAndReviewPageTemplate { id: front; objectName: "RateFront"; anchors.fill: parent }
    RateAndReviewPageTemplate { id: loveIt; objectName: "RateLoveIt"; anchors.fill: parent; visible: false }
    Item {
        objectName: "RatePoll"
        anchors.fill: parent
        visible: false

        RateAndReviewPagePoll {
            id: poll

            text: question
            backButton: pollBack
            buttonTemplate: SecondaryButton { objectName: "RateOption"; compact: true; text: " "; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            buttonParent: answers
            rateAndReviewButton: review
        }
        IconButton { id: pollBack; objectName: "RateBack"; anchors.left: parent.left; anchors.top: parent.top; term: "Common/Back"; icon: Icons.back; visible: false }
        VStack {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding; topMargin: Theme.touchTarget }
            spacing: Theme.gapSmall

            Label { id: question; centered: true; textStyle: Theme.bodyStrong; Layout.fillWidth: true }
            GridLayout { id: answers; columns: 2; columnSpacing: Theme.gapSmall; rowSpacing: Theme.gapSmall; Layout.fillWidth: true }
            TextButton { id: review; objectName: "RateReview"; text: " "; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
