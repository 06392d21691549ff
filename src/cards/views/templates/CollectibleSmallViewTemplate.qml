import QtQuick
import Vexlin

// A card in a list or a grid: its small front and its back, back to back, which turn about the vertical
// axis. A card the user does not own shows its front through a tinted blur; pressing the card dims it.
InteractableTrigger {
    id: trigger
    objectName: "CollectibleSmallView"
    anchors.fill: parent

    TwoSidedUICollectibleView {
        interactableTrigger: trigger
        pressedObjects: [pressed]
        disabledOverlays: [notOwned]
        disabledOverlayFields: coverFields
        subViewData: [
            SubView { subViewId: "front"; attach: frontAttach; loadingRoot: frontLoading },
            SubView { subViewId: "back"; attach: backAttach; loadingRoot: backLoading }
        ]
    }

    // A face is built at index 0 of its attach point, under its loading look and the not-owned cover.
    Item {
        id: frontAttach
        objectName: "FrontAttach"
        anchors.fill: parent
        CardLoadingFace { id: frontLoading }
        RawImage {
            id: notOwned
            objectName: "NotOwnedCover"
            anchors.fill: parent
            radius: Theme.radiusSmall
            visible: false
            material: Material { shader: "NotOwned"; property real _blurX: 4; property real _blurY: 4 }
            // Its picture is asked for only when it covers the card.
            PropertyFieldEvaluatorGroup { id: coverFields }
            TextureFetchPropertyField {
                key: "Image_FrontSmall"
                defaultTexture: "qrc:/ui/design/images/placeholder.png"
                textureSetters: [TexturePropertyFieldSetter { rawImage: notOwned }]
            }
        }
    }
    Item {
        id: backAttach
        objectName: "BackAttach"
        anchors.fill: parent
        CardLoadingFace { id: backLoading }
    }
    FlatBox { id: pressed; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.alpha(Theme.white, 0.12); visible: false }
}
