import QtQuick
import Vexlin

// A pack's picture: the plain image, or its area of the opening artwork seen through the pack-shaped mask.
Item {
    id: area

    readonly property alias controller: pack

    implicitWidth: 300
    implicitHeight: 424

    Pack { id: pack; imageView: view; image: picture; openingMask: mask; openingMaskImage: maskShape }
    ImageView { id: view; image: picture; imageTextureFetch: fetch; invalidImageMark: broken; loadingScreen: loading }
    TextureFetchAsync { id: fetch }
    LoadingScreenController { id: loading; loadScreenArea: area }

    Mask {
        id: mask

        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        radius: Theme.radius
        visible: false

        Image {
            id: maskShape

            anchors.fill: parent
            visible: false

            AspectRatioFitter { mode: AspectRatioFitter.None }
        }
    }
    RawImage {
        id: picture

        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        fit: RawImage.Contain

        AspectRatioFitter { mode: AspectRatioFitter.None }
    }
    Icon { id: broken; anchors.centerIn: parent; source: Icons.brokenImage; size: Theme.iconHuge; visible: false }
}
