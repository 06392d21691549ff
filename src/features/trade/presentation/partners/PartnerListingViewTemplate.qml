import QtQuick
import QtQuick.Layouts
import Vexlin

// Who could trade a card: its open listings in a carousel above the collectors who hold it, with a toggle
// that keeps only the collectors the user follows; or a note that there is nobody.
Item {
    id: root

    readonly property alias view: listing
    readonly property alias partners: rows.view
    readonly property alias listings: carousel.view

    implicitWidth: 1029
    implicitHeight: 1600

    PartnerListingView {
        id: listing

        listingRoot: listingPart
        listingScrollView: carousel.view
        partnerRoot: partnerPart
        partnerScrollView: rows.view
        noTradesRoot: nobody
        followingToggleButton: followingOnly
        followingToggleImage: followingOnly.image
        followingToggleButtonInactiveColor: Theme.textSecondary
        followingToggleButtonActiveColor: Theme.accent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        VStack {
            id: listingPart

            objectName: "ListingPart"
            spacing: Theme.gapSmall
            visible: false
            Layout.fillWidth: true

            HeadingLabel { term: "Trades/LISTINGS"; singleLine: true }
            CarouselTemplate {
                id: carousel

                view.objectName: "Listings"
                view.height: 300
                view.cellTemplate: TradeListingViewTemplate {}
                Layout.fillWidth: true
            }
        }
        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            HeadingLabel { term: "Trades/COLLECTORS_WITH_CARD"; singleLine: true; Layout.fillWidth: true }
            IconButton { id: followingOnly; objectName: "FollowingOnly"; term: "Social/FOLLOWING"; icon: Icons.following }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: partnerPart

                objectName: "PartnerPart"
                anchors.fill: parent
                visible: false

                AutoGridTemplate {
                    id: rows

                    anchors.fill: parent
                    view.objectName: "Partners"
                    view.layout: AutoScrollView.VerticalList
                    view.spacing: Qt.vector2d(Theme.gapSmall, Theme.gapSmall)
                    view.cellTemplate: TradePartnerItemTemplate {}
                }
            }
            VStack {
                id: nobody

                objectName: "NoPartnersPart"
                anchors.centerIn: parent
                width: 840
                spacing: Theme.gap
                visible: false

                IconTile { icon: Icons.people; size: 240; round: true; Layout.alignment: Qt.AlignHCenter }
                HeadingLabel { objectName: "NoPartners"; term: "Trades/NO_TRADE_PARTNERS"; centered: true }
            }
        }
    }
}
