import QtQuick
import QtQuick.Layouts
import Vexlin

// A user list: followers, whom a profile follows, blocked collectors, likers, or a search for collectors to
// follow. A search bar over the list, an online-only switch on the follow lists, and a filter for the lists
// that pick a partner.
Canvas {
    id: sheet

    objectName: "ProfileFollowCanvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ProfileFollowScreenController {
            profileFollowController: list
            canvas: sheet
            listTypeMap: [ListTypeData { listType: 3; objectsToShow: [findHint] }]
        }
        ProfileFollowController {
            id: list

            profileFollowView: view
            loadingScreenController: loading
            scrollView: rows.view
            spamBlocker: blocker
        }
        ProfileFollowView {
            id: view

            searchBar: search.searchbar
            searchBarRoot: search
            searchBarPlaceHolderText: search.placeholderLabel
            notFollowingText: nobody
            noUsersFoundText: noMatch
            moreCharsNeededText: moreCharacters
            followLoadingScreen: loading
            onlineOnlyToggle: onlineOnly
            sortFilterButton: filter
        }
        LoadingScreenController { id: loading; loadScreenArea: listArea }
        CanvasSpamBlocker { id: blocker }
        CanvasGroup {}
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            SearchBox { id: search; objectName: "UserSearch"; placeholderTerm: ""; Layout.fillWidth: true }
            IconButton { id: filter; objectName: "UserListFilter"; term: "Social/FILTER"; icon: Icons.filter }
        }
        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Label { term: "Social/ONLINE_ONLY"; color: Theme.textSecondary; visible: onlineOnly.visible; Layout.fillWidth: true }
            Switch { id: onlineOnly; objectName: "OnlineOnly"; term: "Social/ONLINE_ONLY"; visible: false }
        }
        Label { id: findHint; objectName: "FindHint"; term: "Social/FIND_USERS_HINT"; color: Theme.textSecondary; visible: false; Layout.fillWidth: true }

        Item {
            id: listArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            AutoGridTemplate {
                id: rows

                anchors.fill: parent
                handleMargin: Theme.margin
                view.objectName: "UserListRows"
                view.layout: AutoScrollView.VerticalList
                view.spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
                view.cellTemplate: FriendBlockItemTemplate {}
            }
            VStack {
                anchors.centerIn: parent
                width: 840
                spacing: Theme.gap

                // The texts are shown and hidden one by one; the picture goes with whichever is up.
                IconTile { visible: nobody.visible || noMatch.visible || moreCharacters.visible; icon: moreCharacters.visible ? Icons.search : Icons.people; size: 240; round: true; Layout.alignment: Qt.AlignHCenter }
                HeadingLabel { id: nobody; objectName: "NobodyInList"; centered: true; visible: false }
                HeadingLabel { id: noMatch; objectName: "NoUsersFound"; term: "Social/NO_USERS_FOUND"; centered: true; visible: false }
                HeadingLabel { id: moreCharacters; objectName: "MoreCharacters"; centered: true; visible: false }
            }
        }
    }
}
