import QtQuick
import Vexlin

// One card of a collection page. Until the card arrives its place shows a quiet outline.
AutoScrollCell {
    id: cell

    width: 300
    height: 417
    attach: card

    Item {
        id: card

        anchors.fill: parent

        // Stand-by content, hidden while a card is shown here.
        FlatBox {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: Theme.alpha(Theme.surface, 0.6)
            border.width: Theme.hairline
            border.color: Theme.outline
        }
    }
}
