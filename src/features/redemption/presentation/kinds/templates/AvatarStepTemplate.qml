import QtQuick
import QtQuick.Layouts
import Vexlin

// A new avatar: its picture in a ring, and its name.
Item {
    objectName: "AvatarStep"
    anchors.fill: parent

    AvatarRedemptionSequence { propertyEvaluator: fields; action: reveal }
    PropertyFieldEvaluatorGroup { id: fields }
    TextPropertyField { key: "Name"; textField: avatarName }
    TextureFetchPropertyField {
        key: "Image_Large"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }
    SequenceActionChain { id: reveal; actions: [panel.entrance, panel.hold] }

    CelebrationPanel {
        id: panel

        OverlineLabel { term: "Redemption/NEW_AVATAR"; color: Theme.gold; centered: true }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 480
            Layout.preferredHeight: 480
            radius: width / 2
            color: Theme.surface
            border { color: Theme.gold; width: Theme.stroke }

            RawImage {
                id: picture

                objectName: "AvatarPicture"
                anchors { fill: parent; margins: Theme.gap }
                radius: width / 2
                fit: RawImage.Cover
            }
        }
        TitleLabel { id: avatarName; objectName: "AvatarName"; centered: true }
    }
}
