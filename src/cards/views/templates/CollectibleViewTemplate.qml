import QtQuick
import Vexlin

// A card at full size: its front and back back to back, which turn about the vertical axis. A card the
// user does not own shows its front through a tinted blur; pressing the card dims it.
InteractableTrigger {
    id: trigger
    objectName: "CollectibleView"
    anchors.fill: parent

    property alias frontAttach: frontAttach
    property alias backAttach: backAttach

    LayeredTwoSidedUICollectibleView {
        interactableTrigger: trigger
        pressedObjects: [pressed]
        disabledOverlays: [notOwned]
        disabledOverlayFields: coverFields
        longPressAnimators: [holdAnimator]
        longPressProgressParameter: "progress"
        vfxViewData: effectPlaces
        celebrationFxView: celebrationPlace
        subViewData: [
            SubView { subViewId: "front"; attach: frontAttach; loadingRoot: frontLoading },
            SubView { subViewId: "back"; attach: backAttach; loadingRoot: backLoading }
        ]
    }
    // The card's effects show over its front on channel 0; its celebrations play behind it.
    VfxViewData { id: effectPlaces; details: VfxViewDetails { channel: 0; views: [frontEffects] } }
    Item {
        objectName: "Celebration"
        anchors.fill: parent
        z: -1
        CelebrationFxView {
            id: celebrationPlace
            trackPairs: CelebrationFxTrackKeyPair { key: "Card"; trackObject: frontAttach }
        }
    }

    // A face is built at index 0 of its attach point, under its loading look and the not-owned cover.
    Item {
        id: frontAttach
        objectName: "FrontAttach"
        anchors.fill: parent
        CardLoadingFace { id: frontLoading }
        SceneObject {
            objectName: "FrontEffects"
            anchors.fill: parent
            VfxView { id: frontEffects; pairingKey: "ui" }
        }
        RawImage {
            id: notOwned
            objectName: "NotOwnedCover"
            anchors.fill: parent
            radius: Theme.radius
            visible: false
            material: Material { shader: "NotOwned"; property real _blurX: 6; property real _blurY: 6 }
            // Its picture is asked for only when it covers the card.
            PropertyFieldEvaluatorGroup { id: coverFields }
            TextureFetchPropertyField {
                key: "Image_FrontNormal"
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
    Rectangle { id: pressed; anchors.fill: parent; radius: Theme.radius; color: Theme.alpha(Theme.white, 0.12); visible: false }
    // Fills a ring as a long press builds up.
    Item {
        objectName: "HoldAnimator"
        Animator {
            id: holdAnimator
            property real progress: 0
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: Theme.stroke
        radius: height / 2
        color: Theme.alpha(Theme.white, 0.18)
        visible: holdAnimator.progress > 0 && holdAnimator.progress < 1
        Rectangle { width: parent.width * holdAnimator.progress; height: parent.height; radius: parent.radius; color: Theme.accent }
    }
}
