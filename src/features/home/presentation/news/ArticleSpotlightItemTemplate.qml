import QtQuick
import QtQuick.Layouts
import Vexlin

// An article on home: its header picture under its title, or the title alone; tapped to open it.
Item {
    implicitHeight: 400
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true

    ArticleSpotlightItem {
        headerImageRoot: pictureFrame
        image: picture
        viewButton: tile
        textureFetchAsync: fetch
        headerRoot: withHeader
        headerTitle: withHeader
        noHeaderRoot: plain
        noHeaderTitle: plain
    }

    PanelButton {
        id: tile

        objectName: "SpotlightArticle"
        anchors.fill: parent
        padding: Theme.gapSmall

        VStack {
            spacing: Theme.gapSmall

            Item {
                id: pictureFrame

                Layout.fillWidth: true
                Layout.preferredHeight: 280
                clip: true

                RawImage { id: picture; anchors.centerIn: parent; width: parent.width; height: 280; radius: Theme.radiusSmall; color: hasTexture ? Theme.white : Theme.control }
                TextureFetchAsync { id: fetch }
            }
            Label { id: withHeader; objectName: "SpotlightArticleTitle"; textStyle: Theme.bodyStrong; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
            Label { id: plain; objectName: "SpotlightArticleTitle"; textStyle: Theme.heading; maximumLineCount: 5; elide: Text.ElideRight; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
}
