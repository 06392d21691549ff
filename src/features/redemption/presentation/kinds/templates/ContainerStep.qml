import QtQuick
import QtQuick.Layouts
import Vexlin

// The cards of one container: its picture over the number of cards it held.
Item {
    id: step

    property string headingTerm
    property url fallbackPicture

    anchors.fill: parent

    ContainerRedemptionSequence { propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "TextureKey"
        defaultTexture: step.fallbackPicture
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }
    TextPropertyField { key: "Collectibles_Count"; textField: count }
    SequenceActionChain { id: reveal; actions: [panel.entrance, panel.hold] }

    CelebrationPanel {
        id: panel

        OverlineLabel { term: step.headingTerm; color: Theme.gold; centered: true }
        RawImage {
            id: picture

            objectName: "ContainerPicture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 720
            Layout.preferredHeight: 720
            radius: Theme.radiusLarge
            fit: RawImage.Contain
        }
        HStack {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall

            DisplayLabel { id: count; objectName: "CardCount" }
            HeadingLabel { term: "Redemption/CARDS"; Layout.alignment: Qt.AlignBaseline }
        }
    }
}
