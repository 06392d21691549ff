import QtQuick
import QtQuick.Layouts
import Vexlin

// A bundle of the currency store: its picture and name, and its first item bought straight from the row.
Item {
    implicitHeight: face.implicitHeight

    StoreProductView {
        titleText: name
        image: picture
        fetchTexture: fetch
        storeItemView: buying.itemView
        soldOutTag: soldOut
        tagsRoot: soldOut
    }

    Panel {
        id: face

        anchors { left: parent.left; right: parent.right }
        padding: Theme.gap

        HStack {
            spacing: Theme.gap

            Item {
                width: 180
                height: 180

                RawImage { id: picture; anchors.fill: parent; fit: RawImage.Contain }
                TextureFetchAsync { id: fetch }
            }

            VStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                Label { id: name; textStyle: Theme.heading; singleLine: true }
                StatusTag { id: soldOut; term: "Store/SOLD_OUT_TAG"; color: Theme.danger; visible: false }
                StoreItemBuyTemplate { id: buying }
            }
        }
    }
}
