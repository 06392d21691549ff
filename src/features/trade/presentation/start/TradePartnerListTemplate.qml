import QtQuick
import QtQuick.Layouts
import Vexlin

// The collectors to trade with: those who hold a wanted card, or a search of collectors by name.
Item {
    id: root

    readonly property alias controller: list

    visible: false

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

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            SearchBox { id: search; objectName: "PartnerSearch"; placeholderTerm: ""; Layout.fillWidth: true }
            IconButton { id: filter; objectName: "PartnerFilter"; term: "Social/FILTER"; icon: Icons.filter }
        }
        Switch { id: onlineOnly; objectName: "OnlineOnly"; term: "Social/ONLINE_ONLY"; visible: false }

        Item {
            id: listArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            AutoGridTemplate {
                id: rows

                anchors.fill: parent
                handleMargin: Theme.margin
                view.objectName: "PartnerRows"
                view.layout: AutoScrollView.VerticalList
                view.spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
                view.cellTemplate: FriendBlockItemTemplate {}
            }
            VStack {
                anchors.centerIn: parent
                width: 840
                spacing: Theme.gap

                IconTile { visible: nobody.visible || noMatch.visible || moreCharacters.visible; icon: moreCharacters.visible ? Icons.search : Icons.people; size: 240; round: true; Layout.alignment: Qt.AlignHCenter }
                HeadingLabel { id: nobody; objectName: "NoPartners"; centered: true; visible: false }
                HeadingLabel { id: noMatch; objectName: "NoPartnersFound"; term: "Social/NO_USERS_FOUND"; centered: true; visible: false }
                HeadingLabel { id: moreCharacters; objectName: "MoreCharacters"; centered: true; visible: false }
            }
        }
    }
}
