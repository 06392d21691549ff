import QtQuick
import Vexlin

// An avatar that a store item unlocks, as a round picture; a tap shows its detail.
Item {
    width: 160
    height: 160

    Avatar { image: picture; textureFetch: fetch; button: tap }
    TextureFetchAsync { id: fetch }
    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.control }
    RawImage { id: picture; anchors.fill: parent; radius: width / 2 }
    Button { id: tap; anchors.fill: parent; Accessible.name: Loc.get("Redemption/AVATAR") }
}
