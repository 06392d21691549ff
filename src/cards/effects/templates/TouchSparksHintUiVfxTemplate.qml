import QtQuick
import Vexlin

// Sparks come wherever the finger touches the card, so the hint of a card that sparks lies over its whole
// face; the data of such a card has no mask to draw it through.
TouchPaintHintUiVfxTemplate {
    objectName: "TouchSparksHintUiVfx"
    masked: false
}
