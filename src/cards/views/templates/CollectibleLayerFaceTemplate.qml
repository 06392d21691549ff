import QtQuick
import Vexlin

// One upgrade layer of a layered card: a frame drawn over the card in the colour of the layer's trait.
Item {
    objectName: "CollectibleLayerFace"
    anchors.fill: parent

    CollectibleLayerSubView {
        propertyGroup: fields
        vfxViewData: effects
        embeddedVfxList: [frameGlow]
        attributes: [badgeShown, badgePicture, badgeTint, frameEffect]
    }
    // The layer definition's "frame" options: whether the trait's gem crowns the frame, the gem's picture
    // and its tint. A definition without them leaves the face as it is.
    CollectibleLayerAttributeToggle { id: badgeShown; componentName: "frame"; optionName: "show_badge"; showIfTrue: [badge]; skipIfNotFound: true }
    CollectibleLayerAttributeTextureSetter { id: badgePicture; componentName: "frame"; optionName: "badge"; rawImages: [badge]; skipIfNotFound: true }
    CollectibleLayerAttributeSetColor { id: badgeTint; componentName: "frame"; optionName: "badge_tint"; graphios: [badge]; skipIfNotFound: true }
    // The effect that lights the frame, from the definition that the "frame_vfx" option names.
    CollectibleLayerAttributeSetVfx { id: frameEffect; componentName: "frame"; optionName: "frame_vfx"; embeddedVfxs: [frameGlow]; skipIfNotFound: true }
    EmbeddedVfx {
        id: frameGlow
        ignoreInvalidVfxData: true
        embeddedVfxData: VfxDataModelInitializer { channels: [0]; pairingKeys: ["ui"] }
    }
    // Where the layer's effects appear: over its frame, on the card's first channel.
    VfxViewData {
        id: effects
        details: [VfxViewDetails { channel: 0; views: [frameEffects] }]
    }
    PropertyFieldEvaluatorGroup { id: fields }
    GraphicColorPropertyField { key: "Upgradable_Trait_Current_RarityColor"; graphics: [top, bottom, left, right] }

    // Four bars inside the card's rounded edge, each a graphic that the trait's colour tints.
    Item {
        id: frame
        objectName: "LayerFrame"
        anchors { fill: parent; margins: Theme.gapSmall }

        readonly property real bar: Theme.stroke * 2

        RawImage { id: top; anchors { top: parent.top; left: parent.left; right: parent.right; leftMargin: Theme.radius; rightMargin: Theme.radius } height: frame.bar; radius: height / 2; color: Theme.gem }
        RawImage { id: bottom; anchors { bottom: parent.bottom; left: parent.left; right: parent.right; leftMargin: Theme.radius; rightMargin: Theme.radius } height: frame.bar; radius: height / 2; color: Theme.gem }
        RawImage { id: left; anchors { left: parent.left; top: parent.top; bottom: parent.bottom; topMargin: Theme.radius; bottomMargin: Theme.radius } width: frame.bar; radius: width / 2; color: Theme.gem }
        RawImage {
            id: badge
            objectName: "LayerBadge"
            visible: false
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
            width: Theme.iconMedium
            height: width
        }
        RawImage { id: right; anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: Theme.radius; bottomMargin: Theme.radius } width: frame.bar; radius: width / 2; color: Theme.gem }
        // The layer's effects lie over the frame.
        SceneObject { objectName: "LayerEffects"; anchors.fill: parent; VfxView { id: frameEffects; pairingKey: "ui" } }
    }
}
