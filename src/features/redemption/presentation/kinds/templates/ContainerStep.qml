import QtQuick
import QtQuick.Layouts
import Vexlin

// The cards of one container: the number of cards it held, over the pack's opening picture.
Item {
    id: step

    property string headingTerm

    anchors.fill: parent

    ContainerRedemptionSequence { propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "TextureKey"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }
    TextPropertyField { key: "Collectibles_Count"; textField: count }
    SequenceActionChain { id: reveal; actions: [panel.entrance, panel.hold] }

    // The pack's opening picture lights the whole stage.
    RawImage {
        id: picture

        objectName: "ContainerPicture"
        anchors.fill: parent
        fit: RawImage.Cover
        opacity: 0.7
        visible: hasTexture
    }
    CelebrationPanel {
        id: panel

        OverlineLabel { term: step.headingTerm; color: Theme.gold; centered: true }
        Icon { Layout.alignment: Qt.AlignHCenter; source: Icons.pack; size: 360; tint: Theme.gold }
        HStack {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            DisplayLabel { id: count; objectName: "CardCount" }
            HeadingLabel { term: "Redemption/CARDS"; Layout.alignment: Qt.AlignBaseline }
        }
    }
}
