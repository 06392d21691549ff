import QtQuick
import QtQuick.Layouts
import Vexlin

// One side of a game: the team's logo over its name.
VStack {
    id: team

    readonly property alias controller: logic
    property int logoSize: Theme.iconHuge * 2

    spacing: Theme.gapSmall

    ContestTeamView { id: logic; nameText: name; logoImageView: logo.controller }

    ImageViewTemplate { id: logo; Layout.preferredWidth: team.logoSize; Layout.preferredHeight: team.logoSize; Layout.alignment: Qt.AlignHCenter }
    CaptionLabel { id: name; objectName: "TeamName"; centered: true; maximumLineCount: 2; Layout.fillWidth: true }
}
