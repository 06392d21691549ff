import QtQuick
import QtQuick.Layouts
import Vexlin

// The inbox: the user's mails, newest as the server orders them, with one row for all unopened packs on
// top. Pulled down, it asks the server again.
Canvas {
    objectName: "MailCanvas"

    LayoutPanel {}
    MailController { view: mailView; loadingScreen: listLoading }
    MailView { id: mailView; scrollView: list; noMessageText: nothingHere; pullRefreshPanel: pull }
    LoadingScreenController { id: listLoading; loadScreenArea: list }

    Backdrop {}
    AutoScrollView {
        id: list

        objectName: "Inbox"
        anchors { fill: parent; margins: Theme.margin }
        layout: AutoScrollView.VerticalList
        spacing: Qt.vector2d(Theme.gap, Theme.gap)
        buffer: Theme.gapHuge
        cellTemplate: MailItemTemplate {}

        Item {}
    }
    EmptyState {
        id: nothingHere

        objectName: "NoMail"
        visible: false
        icon: Icons.inbox
        term: "Mail/NO_MAIL"
        detailTerm: "Mail/NO_MAIL_DETAIL"
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gap }
        height: Theme.touchTarget

        PullRefreshPanel {
            id: pull

            scrollRect: list
            pullWindow: pullDepth
            meterRoot: meter
            meter: meter.fill
            activatedRoot: armed
        }
        Item { id: pullDepth; width: 1; height: 240; visible: false }
        ProgressBar { id: meter; anchors.centerIn: parent; width: 320; visible: false }
        Spinner { id: armed; anchors.centerIn: parent; size: Theme.iconLarge; visible: false }
    }
}
