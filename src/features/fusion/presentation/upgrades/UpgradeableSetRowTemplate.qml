import QtQuick
import QtQuick.Layouts
import Vexlin

// One set of the set picker: its picture, name and waves, and its token balance; a ring marks the chosen one.
AutoScrollCell {
    id: cell

    width: parent ? parent.width : 1029
    height: 220

    UpgradeableSetView {
        nameText: name
        waveCountText: waves
        tokenCountText: tokens
        imageView: picture.controller
        tokenImageView: token.controller
        selectedObjects: [ring, tick]
        button: tap
        loadingScreenController: loading
    }
    LoadingScreenController { id: loading; loadScreenArea: cell }

    PanelButton {
        id: tap

        objectName: "SetRow"
        anchors.fill: parent

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            ImageViewTemplate { id: picture; Layout.preferredWidth: 140; Layout.preferredHeight: 140 }
            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true

                HeadingLabel { id: name; objectName: "SetName"; singleLine: true; Layout.fillWidth: true }
                CaptionLabel { id: waves; color: Theme.textSecondary; singleLine: true; visible: false }
                HStack {
                    spacing: Theme.gapSmall

                    ImageViewTemplate { id: token; Layout.preferredWidth: Theme.iconLarge; Layout.preferredHeight: Theme.iconLarge }
                    Label { id: tokens; singleLine: true }
                }
            }
            Icon { id: tick; source: Icons.checkCircle; size: Theme.iconLarge; color: Theme.accent; visible: false }
        }
    }
    Rectangle { id: ring; anchors.fill: parent; radius: Theme.radius; color: "transparent"; border.width: Theme.stroke; border.color: Theme.accent; visible: false }
}
