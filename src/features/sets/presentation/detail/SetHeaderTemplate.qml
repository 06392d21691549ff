import QtQuick
import QtQuick.Layouts
import Vexlin

// The set at the top of its detail screen: cover, name, date and description, with its marks.
Panel {
    id: panel

    readonly property alias controller: setView

    objectName: "SetHeader"
    padding: Theme.gap

    SetView {
        id: setView

        title: name
        date: modified
        description: body
        image: cover
        textureFetch: fetch
        unreleasedObjects: [soon]
        claimableAwardIcon: awardMark
        upgradeableMark: upgradeMark
    }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        RawImage {
            id: cover

            width: 200
            height: 200
            radius: Theme.radius
            fit: RawImage.Cover
            // A plain box until the picture comes; the picture itself is shown untinted.
            color: hasTexture ? Theme.white : Theme.raised

            TextureFetchAsync { id: fetch }
        }
        VStack {
            spacing: Theme.gapTiny
            Layout.fillWidth: true

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                TitleLabel { id: name; objectName: "SetName"; singleLine: true; Layout.fillWidth: true }
                Icon { id: upgradeMark; source: Icons.upgrade; color: Theme.epic; size: Theme.iconLarge; visible: false }
                Icon { id: awardMark; source: Icons.gift; color: Theme.gold; size: Theme.iconLarge; visible: false }
            }
            CaptionLabel { id: modified; color: Theme.textSecondary; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
            StatusTag { id: soon; term: "Sets/COMING_SOON"; color: Theme.warning; visible: false }
            CaptionLabel { id: body; color: Theme.textSecondary; maximumLineCount: 3; elide: Text.ElideRight; Layout.fillWidth: true }
        }
    }
}
