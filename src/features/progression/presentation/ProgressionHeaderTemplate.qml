import QtQuick
import QtQuick.Layouts
import Vexlin

// The running season in the profile bar: a level badge and the experience bar, tapped to open the seasons.
// Without a season it reads so; while the feature is off it is empty.
Item {
    id: header

    // Off where a host draws the season itself.
    property alias autoUpdate: view.autoUpdate

    implicitWidth: 280
    implicitHeight: 64

    ProgressionHeaderView {
        id: view

        naivgateToProgressionScreenButton: tap
        progressAnimation: season.animation
        hasDataRoot: season
        noDataRoot: nothing
        loadingScreenController: loading
        bonusObjectToggle: passLook
    }
    LoadingScreenController { id: loading; loadScreenArea: header }
    ObjectTogglePropertyField { id: passLook; showIfTrue: [pass]; showIfFalse: [] }

    Button { id: tap; objectName: "ProgressionHeaderButton"; anchors.fill: parent; Accessible.name: Loc.get("NavMenu/SEASON") }

    ProgressionBarTemplate {
        id: season

        objectName: "ProgressionHeaderData"
        anchors.fill: parent
        valueVisible: false
        visible: false

        Icon { id: pass; objectName: "SeasonPassMark"; anchors.right: parent.right; anchors.top: parent.top; source: Icons.star; color: Theme.gold; size: Theme.iconSmall; visible: false }
    }

    HStack {
        id: nothing

        objectName: "ProgressionHeaderNoData"
        anchors.fill: parent
        spacing: Theme.gapSmall
        visible: false

        Icon { source: Icons.vip; color: Theme.textMuted; size: Theme.iconMedium }
        // Two short lines fit beside a long name where one would be cut.
        CaptionLabel { term: "Progressions/NO_SEASON"; color: Theme.textMuted; maximumLineCount: 2; elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter; Layout.fillWidth: true }
    }
}
