import QtQuick
import QtQuick.Layouts
import Vexlin

// An earned trophy: its picture, and its name.
Item {
    objectName: "TrophyStep"
    anchors.fill: parent

    TrophyRedemptionSequence { propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields }
    TextPropertyField { key: "Name"; textField: trophyName }
    TextureFetchPropertyField {
        key: "Image_Normal"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }
    SequenceActionChain { id: reveal; actions: [panel.entrance, panel.hold] }

    CelebrationPanel {
        id: panel

        OverlineLabel { term: "Redemption/NEW_TROPHY"; color: Theme.gold; centered: true }
        RawImage {
            id: picture

            objectName: "TrophyPicture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 560
            Layout.preferredHeight: 560
            fit: RawImage.Contain
        }
        TitleLabel { id: trophyName; objectName: "TrophyName"; centered: true }
    }
}
