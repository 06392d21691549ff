import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's claimable set awards in a carousel, under a heading. Hidden while there are none.
VStack {
    id: panel

    readonly property alias controller: claimable

    objectName: "ClaimableAwards"
    spacing: Theme.gapSmall

    ClaimableAwardsPanel { id: claimable; awardsController: awards; loadingScreen: loading }
    AwardsController { id: awards; snapScrollView: carousel; awardRoot: panel }
    LoadingScreenController { id: loading; loadScreenArea: carousel }

    SectionHeader { term: "Awards/CLAIMABLE_AWARDS"; Layout.fillWidth: true }
    SnapScrollView {
        id: carousel

        implicitHeight: 520
        Layout.fillWidth: true
        spacing: Theme.gap
        // An award is nearly as wide as the carousel: the one in view and the edges of its neighbours are
        // all that ever show, so one cell on each side is all the ring needs.
        outsideCellCount: 1
        cellTemplate: AwardCellTemplate {}
    }
}
