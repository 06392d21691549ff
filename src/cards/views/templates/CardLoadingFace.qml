import QtQuick
import Vexlin

// What a card face shows while its pictures load: the card's shape, softly lit.
FlatBox {
    anchors.fill: parent
    radius: Theme.radius
    color: Theme.raised
    border { width: Theme.hairline; color: Theme.outline }
    visible: false

    Icon { anchors.centerIn: parent; source: Icons.cards; size: Theme.iconHuge; color: Theme.textMuted }
}
