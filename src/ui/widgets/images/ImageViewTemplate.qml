import QtQuick
import Vexlin

// A downloaded picture kept at its own proportions inside the area, with a spinner while it loads and a
// broken-picture mark when it cannot be shown.
Item {
    id: area

    readonly property alias controller: controller
    readonly property alias image: picture

    ImageView {
        id: controller
        image: picture
        imageTextureFetch: fetch
        invalidImageMark: broken
        loadingScreen: loading
    }
    TextureFetchAsync { id: fetch }
    LoadingScreenController { id: loading; loadScreenArea: area }

    RawImage {
        id: picture
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        radius: Theme.radiusSmall
        // A plain box until the picture comes; the picture itself is shown untinted.
        color: hasTexture ? Theme.white : Theme.raised

        AspectRatioFitter { mode: AspectRatioFitter.FitInParent }
    }
    Icon {
        id: broken
        anchors.centerIn: parent
        source: Icons.brokenImage
        size: Theme.iconLarge
        color: Theme.textMuted
        visible: false
    }
}
