import QtQuick
import QtQuick.Layouts
import Vexlin

// A campaign on home: its picture and name, and the tiers done once joined; tapped to open it.
Item {
    implicitHeight: 520
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true

    CampaignSpotlightItem {
        image: picture
        viewButton: tile
        textureFetchAsync: fetch
        campaignTitle: title
        tierStatusTextObject: tiers
        tierStatusText: tiers
    }

    PanelButton {
        id: tile

        objectName: "SpotlightCampaign"
        anchors.fill: parent
        padding: Theme.gapSmall

        VStack {
            spacing: Theme.gapSmall

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 340
                clip: true

                RawImage { id: picture; anchors.centerIn: parent; width: parent.width; height: 340; radius: Theme.radiusSmall; color: hasTexture ? Theme.white : Theme.control }
                TextureFetchAsync { id: fetch }
            }
            HeadingLabel { id: title; objectName: "SpotlightCampaignTitle"; singleLine: true; Layout.fillWidth: true }
            CaptionLabel { id: tiers; objectName: "SpotlightCampaignTiers"; color: Theme.textSecondary; singleLine: true; visible: false; Layout.fillWidth: true }
        }
    }
}
