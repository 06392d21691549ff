import QtQuick
import Vexlin

// A card-like view whose every visible part comes from the model through property fields.
Rectangle {
    objectName: "ProbeArt"
    width: 500
    height: 700
    radius: 24
    color: Theme.raised

    ProbeView {}
    PropertyFieldEvaluatorGroup {}
    TextPropertyField { key: "Name"; textField: title }
    TextStringMapPropertyField {
        key: "Rarity"
        text: rarity
        defaultValue: "Common"
        keyPairs: [KeyStringPair { key: "epic"; value: "Epic" }, KeyStringPair { key: "rare"; value: "Rare" }]
    }
    GraphicColorMapPropertyField {
        key: "Rarity"
        graphics: [band]
        defaultColor: "#5f6b7a"
        keyPairs: [KeyColorPair { key: "epic"; color: "#9b5cff" }, KeyColorPair { key: "rare"; color: "#2f8cff" }]
    }
    ObjectTogglePropertyField { key: "IsFoil"; showIfTrue: [foil] }
    TextureFetchPropertyField {
        key: "Art"
        defaultTexture: "qrc:/ui/design/images/card.png"
        textureSetters: [TexturePropertyFieldSetter { rawImage: art }]
    }

    RawImage { id: art; anchors { fill: parent; margins: 24; bottomMargin: 200 } }
    RawImage { id: band; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 176 }
    Text {
        id: title
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32; bottomMargin: 96 }
        font.pixelSize: 48
        color: Theme.white
        elide: Text.ElideRight
    }
    Text {
        id: rarity
        anchors { left: parent.left; bottom: parent.bottom; margins: 32 }
        font.pixelSize: 36
        color: Theme.white
    }
    Rectangle {
        id: foil
        objectName: "Foil"
        visible: false
        anchors { right: parent.right; top: parent.top; margins: 40 }
        width: 120; height: 56; radius: 28
        color: Theme.accent
        Text { anchors.centerIn: parent; text: "FOIL"; font.pixelSize: 30; color: Theme.textOnAccent }
    }
}
