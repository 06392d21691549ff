import QtQuick
import Vexlin

// One of `Icons`, in one colour. To code it is an image like any other.
Image {
    property real size: Theme.iconLarge
    // Like `color`, but it spares the coin, which brings its own colours.
    property color tint: Theme.text

    width: size
    height: size
    fit: RawImage.Contain
    color: source == Icons.coin ? Theme.white : tint
    opacity: hasTexture ? 1 : 0
    raycastTarget: false
}
