import QtQuick
import Vexlin

// The foil edge of gold and prism cards, drawn over the front. Its look is the variant the card's border
// key names.
Item {
    id: border
    objectName: "FoilBorder"
    anchors.fill: parent

    CollectiblePrefabController { propertyGroup: fields }
    PropertyFieldEvaluatorGroup { id: fields }
    CollectibleVariantControllerPropertyField {
        key: "BorderKey"
        controller: variants
        keyPairs: [
            KeyCollectibleVariantSettingsPair { key: "gold"; value: gold },
            KeyCollectibleVariantSettingsPair { key: "prism"; value: prism }
        ]
    }
    CollectibleVariantController { id: variants }
    CollectibleVariantSettings {
        id: gold
        data: CollectibleVariantSettingsData { colors: [Theme.gold] }
        views: [CollectibleVariantViewGraphicColor { graphics: [edge]; colorIndex: 0 }]
    }
    CollectibleVariantSettings {
        id: prism
        data: CollectibleVariantSettingsData { colors: [Theme.white] }
        views: [
            CollectibleVariantViewGraphicColor { graphics: [edge]; colorIndex: 0 },
            CollectibleVariantViewObjectToggle { objects: [prismEdge] }
        ]
    }

    RawImage {
        id: edge
        objectName: "FoilEdge"
        anchors.fill: parent
        radius: Theme.radius
        raycastTarget: false
        material: Material { shader: "FoilEdge"; property real _Width: 0.035; property real _Prism: 0; property real _Time: 0 }
    }
    RawImage {
        id: prismEdge
        objectName: "PrismEdge"
        anchors.fill: parent
        radius: Theme.radius
        raycastTarget: false
        visible: false
        material: Material { shader: "FoilEdge"; property real _Width: 0.02; property real _Prism: 1; property real _Time: 0 }
    }
}
