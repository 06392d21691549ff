import QtQuick
import QtQuick.Layouts
import Vexlin

// The older user list: a header with the list's name over the search bar and the rows, and a row of modes
// for the screens that offer several lists at once.
Canvas {
    id: sheet

    objectName: "ProfileFollowCanvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ProfileFollowingScreenController {
            followingModeToggleBlock: modes.controller
            headerContainer: header
            profileFollowingController: list
            canvas: sheet
            listTypeMap: [ListTypeData { listType: 3; objectsToShow: [findHint] }]
            headerProfileFollowingModes: [
                HeaderFollowingMode { listType: 1; term: "Social/FOLLOWERS" },
                HeaderFollowingMode { listType: 0; term: "Social/Following" }
            ]
        }
        ProfileFollowingController {
            id: list

            profileFollowView: view
            loadingScreenController: loading
            scrollView: rows.view
            spamBlocker: blocker
            canvas: sheet
        }
        ProfileFollowView {
            id: view

            searchBar: search.searchbar
            searchBarRoot: search
            searchBarPlaceHolderText: search.placeholderLabel
            notFollowingText: nobody
            noUsersFoundText: noMatch
            followText: title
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

        ToggleBlockTemplate { id: modes; visible: false; Layout.fillWidth: true }
        HStack {
            id: header

            spacing: Theme.gapSmall
            Layout.fillWidth: true

            TitleLabel { id: title; objectName: "UserListTitle"; singleLine: true; Layout.fillWidth: true }
            Switch { id: onlineOnly; objectName: "OnlineOnly"; term: "Social/ONLINE_ONLY"; visible: false }
        }
        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            SearchBox { id: search; objectName: "UserSearch"; placeholderTerm: ""; Layout.fillWidth: true }
            IconButton { id: filter; objectName: "UserListFilter"; term: "Social/FILTER"; icon: Icons.filter }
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
                view.cellTemplate: FriendInfoItemTemplate {}
            }
            VStack {
                anchors.centerIn: parent
                width: 840
                spacing: Theme.gap

                IconTile { visible: nobody.visible || noMatch.visible || moreCharacters.visible; icon: moreCharacters.visible ? Icons.search : Icons.people; size: 240; round: true; Layout.alignment: Qt.AlignHCenter }
                HeadingLabel { id: nobody; objectName: "NobodyInList"; centered: true; visible: false }
                HeadingLabel { id: noMatch; objectName: "NoUsersFound"; term: "Social/NO_USERS_FOUND"; centered: true; visible: false }
                HeadingLabel { id: moreCharacters; objectName: "MoreCharacters"; centered: true; visible: false }
            }
        }
    }
}
