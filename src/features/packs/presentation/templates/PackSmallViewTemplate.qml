import QtQuick
import Vexlin

// A pack in a list: its thumbnail on a tile, without faces of its own.
InteractableTrigger {
    id: trigger
    objectName: "PackSmallView"
    anchors.fill: parent

    PackView {
        interactableTrigger: trigger
        propertyGroup: fields
        pressedObjects: [pressed]
        disabledOverlays: [disabled]
    }
    PropertyFieldEvaluatorGroup { id: fields }
    TextureFetchPropertyField {
        key: "Image_Small"
        defaultTexture: "qrc:/ui/design/images/placeholder.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: picture }]
    }
    Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.raised }
    RawImage { id: picture; objectName: "PackThumbnail"; anchors { fill: parent; margins: Theme.gapSmall } fit: RawImage.Contain }
    Rectangle { id: pressed; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.alpha(Theme.white, 0.12); visible: false }
    Rectangle { id: disabled; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.alpha(Theme.surface, 0.6); visible: false }
}
